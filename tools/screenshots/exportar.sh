#!/usr/bin/env bash
# Designs a wardrobe under Xvfb, fills its order, presses "Exportar" and "Exportar lista de
# piezas...", and saves the save dialog and the cut list (as a spreadsheet shows it: LibreOffice
# turns the CSV into a PDF, pdftoppm into a picture) in docs/. The files written go to WORK.
# Usage: tools/screenshots/exportar.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
WORK=${WORK:-$(mktemp -d)}
ANCHO_ARMARIO=300
source "$(dirname "$0")/comun.sh"

SELECCIONAR="336 146"
EXPORTAR="254 146"
PEDIDO="1055 321"   # "Configurar Armario"
COMPLETO="940 355"
# Types a path into the open save dialog and saves.
guardar_en() { xdotool key ctrl+a; xdotool type --delay 20 "$1"; xdotool key Return; sleep 1; }

clic 797 146                                   # Crear Pared
vista 100 200; mueve 400 200; xdotool click --repeat 2 --delay 80 1; sleep 0.3
clic $SELECCIONAR
vista 250 195                                  # the wall
clic 551 146                                   # Armario
clic 266 872                                   # Frontal
clic_frente 150 150                            # the whole interior
clic 583 146                                   # Division: two parts, 147 wide
clic_frente 75 150                             # the left part
clic 617 146; clic 617 146                     # Balda twice: two shelves
clic_frente 225 150                            # the right part
clic 617 146                                   # Balda: one shelf
clic 649 146; clic 649 146                     # Puerta + twice: two doors 147 wide
clic 354 872                                   # Puertas
clic 350 512; mueve 225 345; clic 1000 481     # the left door: Espejo
clic 716 512; mueve 591 345; clic 954 433      # the right door: Madera

# The order: complete, "Castaño", a white melamine interior, a silver aluminium profile, one
# mirror and one wood panel.
clic $COMPLETO
clic $PEDIDO
clic 368 343; xdotool key Down Return; sleep 0.3
clic 368 479; xdotool type --delay 30 "Mel. blanca"
clic 533 392
clic 714 392; xdotool key Down Down Down Down Down Return; sleep 0.3
clic 1056 237; xdotool key ctrl+a; xdotool type "1"; xdotool key Tab
clic 1056 296; xdotool key ctrl+a; xdotool type "1"; xdotool key Tab
clic 603 829                                   # Aceptar

clic $EXPORTAR
sleep 0.8
import -window root "$OUT/exportar.png"
guardar_en "$WORK/armario"
clic 159 117; clic 236 252                     # Archivo -> Exportar lista de piezas...
sleep 0.8
guardar_en "$WORK/armario"
ls "$WORK/armario.q2t" "$WORK/armario.csv"

if command -v soffice >/dev/null && command -v pdftoppm >/dev/null; then
  # ";" separated, '"' quoted, UTF-8, numbers read as in Spain (decimal comma).
  soffice --headless --infilter="CSV:59,34,76,1,,3082" \
    --convert-to 'pdf:calc_pdf_Export:{"SinglePageSheets":{"type":"boolean","value":"true"}}' \
    --outdir "$WORK" "$WORK/armario.csv" >/dev/null 2>&1
  pdftoppm -r 110 -png -singlefile "$WORK/armario.pdf" "$WORK/lista"
  convert "$WORK/lista.png" -bordercolor white -border 16 "$OUT/lista-piezas.png"
fi
