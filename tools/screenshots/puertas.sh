#!/usr/bin/env bash
# Lays three doors with the mouse under Xvfb, splits and finishes the middle one, and saves
# the doors-view and 3-D pictures in docs/.
# Usage: tools/screenshots/puertas.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
source "$(dirname "$0")/comun.sh"

# A click that the next paint turns into a selection, as a hand always moves a little.
elige() { clic "$1" "$2"; xdotool mousemove $(($1 + 1)) "$2"; sleep 0.2; }

clic 864 146                                   # Crear Pared
vista 100 200; mueve 300 200; xdotool click --repeat 2 --delay 80 1; sleep 0.3
clic 403 146                                   # Seleccionar
vista 200 195                                  # the wall
clic 618 146                                   # Armario
clic 715 146; clic 715 146; clic 715 146       # Puerta + three times
clic 355 872                                   # Puertas
elige 560 512                                  # the middle door's panel
clic 684 146; sleep 0.2                        # Balda: two parts
elige 560 350                                  # the upper part
clic 684 146                                   # Balda again: three parts in all
import -window root /tmp/puertas-partes.png
elige 560 680; clic 1000 481                   # lowest part: Espejo
elige 560 430; clic 1094 434                   # middle part: Traslucido Diseño
elige 560 270; clic 1047 573                   # top part: Rojo
clic 436 146                                   # Mover: drag the upper rail up
xdotool mousemove 560 "${RIEL:-352}"; sleep 0.2; xdotool mousedown 1
for d in 5 10 15 20 25 30; do xdotool mousemove 560 $((${RIEL:-352} - d)); sleep 0.1; done
xdotool mouseup 1; sleep 0.2
clic 403 146                                   # Seleccionar
elige 380 512                                  # the left door...
clic 380 512 3; sleep 0.3                      # ...its popup: "Tipo" widens its profile
xdotool key Down Down Down Return; sleep 0.3
mueve 790 680
import -window root "$OUT/puertas.png"
clic 439 872                                   # - 3D -
mueve 300 400; xdotool mousedown 1
for d in 5 10 15 20 25; do mueve $((300 + d)) $((400 + d / 2)); done
xdotool mouseup 1; sleep 0.3
import -window root "$OUT/3d-puertas.png"
clic 355 872                                   # Puertas
clic 748 146                                   # Puerta -: two plain doors laid afresh
mueve 790 680
import -window root "$OUT/puertas-menos.png"
