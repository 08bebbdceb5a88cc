#!/usr/bin/env bash
# Designs with the mouse under Xvfb a wardrobe built through a pillar, with two doors and a
# drawer behind where they pass; opens "Comprobaciones" from the indicator under the views,
# shows each problem with a click and mends both; saves the pictures in docs/.
# Usage: tools/screenshots/comprobaciones.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
PASOS=${PASOS:-}   # a folder to keep a picture of every step in, when set
ANCHO_ARMARIO=300
source "$(dirname "$0")/comun.sh"

# Each click given time to land: the side panels fold with an animation.
clic() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool click "${3:-1}"; sleep "${PAUSA:-0.6}"; }
paso() { if [ -n "$PASOS" ]; then import -window root "$PASOS/$1.png"; fi; }
# A drag with "Mover" from wardrobe point (x, y) by (dx, dy) centimetres, in small steps.
arrastra_frente() {
  read -r px py < <(frente "$1" "$2")
  read -r qx qy < <(frente "$(($1 + $3))" "$(($2 + $4))")
  mueve "$px" "$py"
  xdotool mousedown 1; sleep 0.3
  for i in 1 2 3 4 5 6 7 8; do
    mueve $((px + (qx - px) * i / 8)) $((py + (qy - py) * i / 8))
  done
  xdotool mouseup 1; sleep 0.5
}
CAJON24="1003 772"
SELECCIONAR="403 146"
MOVER="436 146"
INDICADOR="860 872"            # "N problemas", right of the views bar
INDICADOR_ALTO="865 655"       # the same with the panel open under it
FILA1="627 744"                # the panel's first two rows: the errors
FILA2="627 788"

sleep "${ASIENTO:-1}"                           # the window settles its tool bars
clic 998 268; clic 998 303; clic 998 338       # fold the first three side panels
paso 0-plegado
clic 864 146                                   # Crear Pared
vista 100 200; mueve 400 200; xdotool click --repeat 2 --delay 80 1; sleep 0.3
clic 831 146                                   # Crear Cajeado: a pillar against the wall
vista 300 200; vista 340 230
clic $SELECCIONAR
vista 200 195                                  # the wall
clic 618 146                                   # Armario: built through the pillar
clic 715 146; clic 715 146                     # Puerta + twice: they meet at 149
clic 266 872                                   # Frontal
clic_frente 150 150                            # the whole interior
clic 650 146                                   # Division: two parts, 147 wide
clic_frente 75 150                             # the left part
clic $CAJON24                                  # a drawer whose front reaches the meeting
paso 1-diseno
clic $INDICADOR                                # the indicator opens the panel
mueve 700 20
import -window root "$OUT/comprobaciones.png"
clic $FILA2                                    # the pillar: the plan, the pillar chosen
mueve 700 20
import -window root "$OUT/comprobaciones-cajeado.png"
clic $FILA1                                    # the drawer: the front view, the drawer chosen
mueve 700 20
paso 3-cajon

clic $INDICADOR_ALTO                           # the panel closes
clic $MOVER
arrastra_frente 150 150 -3 0                   # the division 3 cm to the left
paso 4-division
clic 177 872                                   # Superior
clic $SELECCIONAR
vista 320 215                                  # the pillar...
clic $MOVER                                    # ...dragged out in front of the wardrobe
mueve 320 215; xdotool mousedown 1; sleep 0.3
for d in 15 30 45 60 75; do mueve 320 $((215 + d)); done
xdotool mouseup 1; sleep 0.5
clic $SELECCIONAR
clic $INDICADOR                                # the panel again: both errors are gone
mueve 700 20
import -window root "$OUT/comprobaciones-arreglado.png"
