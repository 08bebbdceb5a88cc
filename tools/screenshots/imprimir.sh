#!/usr/bin/env bash
# Designs a room with a wardrobe, doors and an order with the mouse under Xvfb, presses
# "Imprimir...", keeps a picture of the print preview, prints to a PDF file from it and
# turns every sheet of that PDF into a picture in docs/ (poppler-utils' pdftoppm).
# Usage: tools/screenshots/imprimir.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
PDF=$(mktemp -d)/pedido.pdf
source "$(dirname "$0")/comun.sh"
trap 'kill $APP $XVFB 2>/dev/null || true; rm -rf "$USUARIO" "$(dirname "$PDF")"' EXIT

# A combo box of a dialog: open its list, type the start of an item, take it.
lista() { clic "$1" "$2"; xdotool type "$3"; sleep 0.2; xdotool key Return; sleep 0.2; }
# A click that the next paint turns into a selection, as a hand always moves a little.
elige() { clic "$1" "$2"; xdotool mousemove $(($1 + 1)) "$2"; sleep 0.2; }

# A room of four walls, the wardrobe against the first one.
clic 864 146                                   # Crear Pared
vista 100 200; vista 400 200; vista 400 470; vista 100 470
mueve 100 200; xdotool click --repeat 2 --delay 80 1; sleep 0.3
clic 403 146                                   # Seleccionar
vista 250 195                                  # the first wall
clic 618 146                                   # Armario
clic 266 893                                   # Frontal
ANCHO_ARMARIO=300
clic_frente 150 120                            # the whole interior
clic 650 146                                   # Division: two parts
clic_frente 75 120                             # the left part...
clic 1005 707                                  # ...gets a hanging bar
clic_frente 225 120                            # the right part...
clic 684 146; clic 684 146                     # ...three shelves
clic 721 146; clic 721 146                     # Puerta + twice
clic 355 893                                   # Puertas
elige 361 521; clic 1094 434                   # the left door: Traslucido Diseño
elige 729 521; clic 1000 481                   # the right door: Espejo
mueve 790 680
clic 940 355                                   # the order scope: a complete wardrobe

clic 953 321                                   # Configurar Cliente
xdotool type --delay 80 "Lucía Núñez"; xdotool key Tab
xdotool type "c/ Mayor 12"; xdotool key Tab
xdotool type "Teruel"; xdotool key Tab
xdotool type "978123456"; sleep 0.3
clic 592 665                                   # Aceptar
clic 1055 310; sleep 0.5                       # Configurar Armario: the order form
lista 368 343 "Haya"                           # Madera
lista 368 372 "Barn"                           # Acabado
clic 194 430                                   # Color...
clic 533 392                                   # an aluminium profile...
lista 713 392 "Plata"                          # ...in silver
lista 692 469 "Madera"                         # a wooden left side panel
clic 1056 237; xdotool key ctrl+a; xdotool type "1"   # a panel of plain mirror...
clic 1056 469; xdotool key ctrl+a; xdotool type "1"   # ...and one of patterned glass
clic 602 829; sleep 0.3                        # Aceptar

clic 354 143; sleep 4                          # Imprimir...
import -window root "$OUT/imprimir-vista-previa.png"
clic 728 109; sleep 2                          # every sheet side by side
import -window root "$OUT/imprimir-todas.png"
clic 800 109; sleep 2                          # the printer button: the print dialog
clic 656 458; xdotool key ctrl+a; xdotool type "$PDF"   # print to this PDF file
clic 690 499                                   # Imprimir
for _ in $(seq 100); do pdfinfo "$PDF" >/dev/null 2>&1 && break; sleep 0.2; done
# Every sheet of the printed PDF as a picture.
pdftoppm -r 80 -png "$PDF" "$OUT/imprimir-hoja"
