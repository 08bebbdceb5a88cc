#!/usr/bin/env bash
# Draws a room with the mouse under Xvfb and saves the plan and 3-D pictures of docs/.
# Usage: tools/screenshots/habitacion.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
source "$(dirname "$0")/comun.sh"

clic 864 146                                   # Crear Pared
for p in "100 100" "500 100" "500 400" "100 400"; do vista $p; done
mueve 100 100; xdotool click --repeat 2 --delay 80 1; sleep 0.3
clic 403 146                                   # Seleccionar
vista 505 250                                  # the right wall
clic 436 146                                   # Mover
mueve 505 250; xdotool mousedown 1; sleep 0.2
for dx in 10 20 30 40 50; do mueve $((505 + dx)) 250; done
xdotool mouseup 1; sleep 0.2
clic 403 146                                   # Seleccionar
vista 95 250                                   # the left wall...
clic 798 146                                   # ...Borrar
clic 831 146                                   # Crear Cajeado
vista 125 125; vista 175 200
vista 150 160                                  # select the pillar: its panel opens
clic 436 146                                   # Mover: drag the pillar off the corner
mueve 150 160; xdotool mousedown 1; sleep 0.2
for d in 10 20 30 40 50; do mueve $((150 + d)) $((160 + d / 2)); done
xdotool mouseup 1; sleep 0.2
clic 403 146                                   # Seleccionar, and the pillar again
vista 200 185
clic 1139 711; xdotool key ctrl+a; xdotool type 80; sleep 0.3   # raise its base (PosY)
xdotool mousemove 1009 852; xdotool mousedown 1             # turn it with the scroll bar
for d in 10 20 30 40; do xdotool mousemove $((1009 + d)) 852; sleep 0.1; done
xdotool mouseup 1; sleep 0.2
mueve 400 500
import -window root "$OUT/plano-habitacion.png"
vista 400 600                                  # select nothing: the panel closes
clic 439 872                                   # - 3D -
mueve 300 400; xdotool mousedown 1
for d in 5 10 15 20 25; do mueve $((300 + d)) $((400 + d / 2)); done
xdotool mouseup 1; sleep 0.3
import -window root "$OUT/3d-habitacion.png"
