#!/usr/bin/env bash
# Exact measures under Xvfb: a 350 x 280 cm room typed with the keyboard, a 200 cm wardrobe
# 50 cm from the corner, a shelf at 180 cm, the sizes of the compartments in the front view and
# the plan zoomed into a corner and fitted back; saves the pictures in docs/.
# Usage: tools/screenshots/medidas.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
source "$(dirname "$0")/comun.sh"
# On a busy machine the window may not be up yet: ESPERA=<seconds> waits and closes the
# presentation again.
if [ "${ESPERA:-0}" != 0 ]; then sleep "$ESPERA"; clic 638 757; sleep 1; fi
ANCHO_ARMARIO=200

# A field of the measures panel over the top of the side bar: its new value, then Enter.
campo() { clic "$1" "$2"; xdotool key End shift+Home; xdotool type "$3"; xdotool key Return; sleep 0.3; }

clic 864 146                                   # Crear Pared
vista 100 100                                  # the first corner
mueve 400 104; xdotool type 350; sleep 0.3     # the pointer shows the way; the length typed
import -window root "$OUT/medidas-teclear.png"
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
campo 1003 199 200                             # Ancho
campo 1109 223 50                              # Inicio: 50 cm from the corner
mueve 600 650
import -window root "$OUT/medidas-armario.png"
clic 266 872                                   # Frontal
clic_frente 100 120                            # the interior
clic 684 146                                   # Balda
clic_frente 100 125                            # the new shelf: its height in the panel
campo 1003 199 180
mueve 780 690
import -window root "$OUT/medidas-frontal.png"
clic 178 872                                   # Superior
mueve 90 90                                    # the room's corner...
for _ in 1 2 3 4 5; do xdotool click 4; sleep 0.15; done   # ...zoomed into with the wheel
import -window root "$OUT/medidas-zoom.png"
xdotool key f; sleep 0.3                       # Ajustar a la ventana
import -window root "$OUT/medidas-ajustar.png"
