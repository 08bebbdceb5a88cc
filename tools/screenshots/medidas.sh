#!/usr/bin/env bash
# Exact measures under Xvfb: a 350 x 280 cm room typed with the keyboard, a 200 cm wardrobe
# 50 cm from the corner, a shelf at 180 cm, the sizes of the compartments in the front view and
# the plan zoomed into a corner; saves the pictures in docs/.
# Usage: tools/screenshots/medidas.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
source "$(dirname "$0")/comun.sh"

# A field of the measures panel over the top of the side bar: its new value, then Enter.
campo() { clic "$1" "$2"; xdotool key ctrl+a; xdotool type "$3"; xdotool key Return; sleep 0.3; }

clic 864 146                                   # Crear Pared
vista 100 100                                  # the first corner
mueve 400 104; xdotool type 350; sleep 0.3     # the pointer shows the way; the length typed
import -window root "$OUT/medidas-tecleadas.png"
xdotool key Return; sleep 0.2
mueve 455 400; xdotool type 280; xdotool key Return; sleep 0.2
mueve 50 385; xdotool type 350; xdotool key Return; sleep 0.2
xdotool type "280;90"; xdotool key Return; sleep 0.2
xdotool key Escape; sleep 0.2                  # the wall tool ends
clic 403 146                                   # Seleccionar
vista 275 95                                   # the top wall: its length and angle
mueve 600 600
import -window root "$OUT/medidas-pared.png"
clic 618 146                                   # Armario on it
vista 600 600                                  # nothing selected: the wardrobe's fields
campo "${ANCHO_X:-1210}" "${ANCHO_Y:-${CAMPO_ARMARIO_Y:-84}}" 200
campo "${DIST_X:-1210}" "${DIST_Y:-159}" 50
mueve 600 600
import -window root "$OUT/medidas-armario.png"
