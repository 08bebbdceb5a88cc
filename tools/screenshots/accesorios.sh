#!/usr/bin/env bash
# Fills a wardrobe with accessories and moves its boards with the mouse under Xvfb, and saves
# its front and 3-D pictures in docs/.
# Usage: tools/screenshots/accesorios.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
PASOS=${PASOS:-}   # a folder to keep a picture of every step in, when set
ANCHO_ARMARIO=300
source "$(dirname "$0")/comun.sh"

paso() { if [ -n "$PASOS" ]; then import -window root "$PASOS/$1.png"; fi; }
# A drag with "Mover" from wardrobe point (x, y) by (dx, dy) centimetres, in small steps.
arrastra_frente() {
  read -r px py < <(frente "$1" "$2")
  read -r qx qy < <(frente "$(($1 + $3))" "$(($2 + $4))")
  mueve "$px" "$py"
  xdotool mousedown 1; sleep 0.2
  for i in 1 2 3 4 5 6 7 8; do
    mueve $((px + (qx - px) * i / 8)) $((py + (qy - py) * i / 8))
  done
  xdotool mouseup 1; sleep 0.3
}
# The side panel with Configuración, Texturas and Colores folded away.
CAJON24="1003 772"
BARRA="1003 422"
CORBATERO="1003 650"
SELECCIONAR="403 146"
MOVER="436 146"

clic 998 278; clic 998 313; clic 998 348       # fold the first three side panels
clic 864 146                                   # Crear Pared
vista 100 200; mueve 400 200; xdotool click --repeat 2 --delay 80 1; sleep 0.3
clic $SELECCIONAR
vista 250 195                                  # the wall
clic 618 146                                   # Armario
clic 266 872                                   # Frontal
clic_frente 150 150                            # the whole interior
clic 650 146                                   # Division: two parts, 147 wide
clic_frente 75 150                             # the left part
clic 684 146                                   # Balda: a shelf at 124
clic_frente 75 60                              # the lower left part
clic $CAJON24; clic $CAJON24; clic $CAJON24    # three drawers, 6 to 78
paso 1-tres-cajones
clic_frente 75 42                              # the middle drawer
clic 798 146                                   # Borrar: the top one drops to 30
paso 2-borrado
clic_frente 75 100                             # the lower left part again
clic $BARRA                                    # a bar over the drawers, slot 54 to 62
clic_frente 225 150                            # the right part
clic $CAJON24                                  # a drawer, 6 to 30
clic $CORBATERO                                # a tie rack, 30 to 55, on the left
paso 3-accesorios
mueve 305 350                                  # the tie rack's hook column...
read -r px py < <(frente 171 42); mueve "$px" "$py"
xdotool click --repeat 2 --delay 80 1; sleep 0.3   # ...a double click turns it right
mueve $((px + 1)) "$py"
paso 4-corbatero

clic $MOVER
arrastra_frente 75 59 0 20                     # the bar up by 20
paso 5-barra
arrastra_frente 75 125 0 -90                   # the shelf down onto the bar
paso 6-balda
arrastra_frente 150 150 25 0                   # the division 25 to the right
paso 7-division
clic $SELECCIONAR
mueve 700 20
import -window root "$OUT/frontal-accesorios.png"
clic 439 872                                   # - 3D -
mueve 300 400; xdotool mousedown 1
for d in 5 10 15 20 25 30; do mueve $((300 + d)) $((400 + d / 2)); done
xdotool mouseup 1; sleep 0.3
import -window root "$OUT/3d-accesorios.png"
