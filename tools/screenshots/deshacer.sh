#!/usr/bin/env bash
# Tries undo, the unsaved-changes question and crash recovery under Xvfb as a user would, and
# saves the pictures of the "Editar" menu, the question and the recovery offer in docs/.
# Usage: tools/screenshots/deshacer.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
source "$(dirname "$0")/comun.sh"
# The pictures of the steps between, to look at by hand; thrown away unless PASOS is given.
PASOS=${PASOS:-$USUARIO}

# A wall, its wardrobe and two doors: five steps.
clic 864 146                                   # Crear Pared
vista 100 200; mueve 300 200; xdotool click --repeat 2 --delay 80 1; sleep 0.3
clic 403 146                                   # Seleccionar
vista 200 195                                  # the wall
clic 618 146                                   # Armario
clic 721 146; clic 721 146                     # Puerta + twice
mueve 700 600
import -window root "$PASOS/paso-disenado.png"
clic 213 117; sleep 0.3                        # the Editar menu: "Deshacer Puerta +"
import -window root "$OUT/editar-menu.png"
xdotool key Escape; sleep 0.2

# Undone back to the empty plan, then redone to the whole design.
mueve 500 500
for _ in 1 2 3 4 5; do xdotool key ctrl+z; sleep 0.3; done
import -window root "$PASOS/paso-deshecho.png"
for _ in 1 2 3 4 5; do xdotool key ctrl+y; sleep 0.3; done
import -window root "$PASOS/paso-rehecho.png"

# "Nuevo" with the design unsaved asks; "Cancelar" keeps the design.
clic 157 146; sleep 0.5                        # Nuevo
import -window root "$OUT/pregunta-guardar.png"
xdotool key Escape; sleep 0.3                  # Cancelar
import -window root "$PASOS/paso-cancelado.png"

# Killed with the design unsaved, started again: the design is offered back.
sleep 3                                        # the recovery copy follows a burst of changes
kill -9 "$APP"; wait "$APP" 2>/dev/null || true
"$BUILD/quarvel" >/dev/null 2>&1 &
APP=$!
sleep 2.5
clic 638 757; sleep 1                          # "creditos" closes the presentation
import -window root "$OUT/recuperacion.png"
xdotool key Return; sleep 0.5                  # Recuperar
mueve 700 600
import -window root "$PASOS/paso-recuperado.png"
