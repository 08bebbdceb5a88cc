#!/usr/bin/env bash
# Builds a wardrobe with the mouse under Xvfb and saves its front and 3-D pictures in docs/.
# Usage: tools/screenshots/armario.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
source "$(dirname "$0")/comun.sh"


clic 864 146                                   # Crear Pared
vista 100 200; mueve 300 200; xdotool click --repeat 2 --delay 80 1; sleep 0.3
clic 403 146                                   # Seleccionar
vista 200 195                                  # the wall
clic 618 146                                   # Armario
clic 266 872                                   # Frontal
clic_frente 100 120                            # the whole interior
clic 650 146; clic 650 146                     # Division twice: three parts
clic_frente 100 120                            # the middle part
clic 684 146; clic 684 146; clic 684 146       # Balda three times: four parts
clic_frente 100 65                             # the lowest shelf...
clic_frente 100 65 3; sleep 0.3                # ...its popup: "Tipo" makes it pull out
xdotool key Down Down Down Return; sleep 0.3
clic_frente 180 150                            # the right part, selected
mueve 780 690                                  # the pointer off the wardrobe
import -window root "$OUT/frontal-armario.png"
clic 439 872                                   # - 3D -
mueve 300 400; xdotool mousedown 1
for d in 5 10 15 20 25 30; do mueve $((300 + d)) $((400 + d / 2)); done
xdotool mouseup 1; sleep 0.3
import -window root "$OUT/3d-armario.png"
