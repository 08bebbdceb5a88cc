#!/usr/bin/env bash
# Tries the desktop side as a new user would, under Xvfb, and saves its pictures in docs/: the
# status bar's hint while drawing a wall, the manual opened with F1, and the first window on an
# 800 x 600 screen.
# Usage: tools/screenshots/escritorio.sh [build-dir] [out-dir]
set -euo pipefail
BUILD=${1:-build}
OUT=${2:-docs}
source "$(dirname "$0")/comun.sh"

clic 864 146                                   # Crear Pared
vista 100 200; mueve 300 260
import -window root "$OUT/barra-estado.png"
xdotool key Escape; sleep 0.2

xdotool key F1; sleep 1.5                      # the manual, in a window of its own
import -window root "$OUT/manual.png"
kill $APP; APP=

# A screen smaller than the window's usual size: everything must still be on it.
for n in $(seq 150 250); do
  if [ ! -e "/tmp/.X$n-lock" ]; then PEQUENA=:$n; break; fi
done
Xvfb "$PEQUENA" -screen 0 800x600x24 >/dev/null 2>&1 &
XVFB2=$!
trap 'kill $APP $XVFB $XVFB2 2>/dev/null || true; rm -rf "$USUARIO"' EXIT
export DISPLAY=$PEQUENA
# A first start: no settings and no recovery copy from the run above.
export XDG_DATA_HOME="$USUARIO/datos-pequena" XDG_CONFIG_HOME="$USUARIO/config-pequena"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
"$BUILD/quarvel" >/dev/null 2>&1 &
APP=$!
sleep 2.5
xdotool key Escape; sleep 1                    # past the presentation
import -window root "$OUT/pantalla-pequena.png"
