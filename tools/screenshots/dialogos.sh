#!/usr/bin/env bash
# Opens the configuration dialog and the order form under Xvfb and saves their pictures in
# docs/. The icon setting goes to a throw-away folder, not the user's.
# Usage: tools/screenshots/dialogos.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
source "$(dirname "$0")/comun.sh"
trap 'kill $APP $XVFB 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT


# A wall, its wardrobe, two doors and a few accessories give the order form something to count.
clic 864 146                                   # Crear Pared
vista 100 200; mueve 300 200; xdotool click --repeat 2 --delay 80 1; sleep 0.3
clic 403 146                                   # Seleccionar
vista 200 195                                  # the wall
clic 618 146                                   # Armario
clic 266 872                                   # Frontal
clic_frente 100 120                            # the whole interior
clic 650 146                                   # Division: two parts
clic_frente 50 120                             # the left part...
clic 1005 782                                  # ...gets a hanging bar
clic_frente 150 120                            # the right part...
clic 684 146; clic 684 146                     # ...three shelves
clic 721 146; clic 721 146                     # Puerta + twice
clic 940 419                                   # the order scope: a complete wardrobe

clic 953 386                                   # Configurar Cliente
xdotool type "Lucia Ferrer"; xdotool key Tab
xdotool type "c/ Mayor 12"; xdotool key Tab
xdotool type "Teruel"; xdotool key Tab
xdotool type "978123456"; sleep 0.3
import -window root "$OUT/configurar.png"
clic 592 665                                   # Aceptar
clic 1055 386                                  # Configurar Armario
sleep 0.5
import -window root "$OUT/pedido.png"
