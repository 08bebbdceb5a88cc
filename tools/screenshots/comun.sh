#!/usr/bin/env bash
# Shared start of the screenshot scripts: the program on its own Xvfb screen (1280 x 1024),
# past its presentation window, and small xdotool helpers.
# Source it with BUILD and OUT set.
set -euo pipefail
# A display nobody else is using: other screenshot scripts may be running at the same time.
for n in $(seq 150 250); do
  if [ ! -e "/tmp/.X$n-lock" ]; then export DISPLAY=:$n; break; fi
done
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
XVFB=$!
APP=
# The program's settings, recent projects and recovery copies go to a throw-away folder: a
# script never leaves a copy to be offered to the user, nor touches the user's settings.
USUARIO=$(mktemp -d)
export XDG_DATA_HOME="${XDG_DATA_HOME:-$USUARIO/datos}"
export XDG_CONFIG_HOME="${XDG_CONFIG_HOME:-$USUARIO/config}"
trap 'kill $APP $XVFB 2>/dev/null || true; rm -rf "$USUARIO"' EXIT
# Wait until the server takes connections.
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
"$BUILD/quarvel" >/dev/null 2>&1 &
APP=$!
sleep "${ARRANQUE:-2.5}"   # longer on a busy machine: ARRANQUE=8

clic() { xdotool mousemove "$1" "$2"; sleep 0.15; xdotool click "${3:-1}"; sleep 0.25; }
# OGLP1 starts at (127, 156) on this screen and is 795 x 708 pixels (the status bar is below).
vista() { clic $((127 + $1)) $((156 + $2)) "${3:-1}"; }
mueve() { xdotool mousemove $((127 + $1)) $((156 + $2)); sleep 0.2; }

# Pixel of a point (x along the wardrobe, y up) of the wardrobe built on a wall of
# ANCHO_ARMARIO cm starting at plan x 100, as the front view frames it.
frente() {
  python3 -c "
w, h = 795, 708
W, H, x0 = ${ANCHO_ARMARIO:-200}, 250, 100
hV = 250; wV = hV * w / h; sx = (wV - W) / 2; sy = 0
if W > wV: wV = W; hV = wV * h / w; sx = 0; sy = (hV - H) / 2
left, right, top = x0 - 20, wV + x0 + 10, hV + 10
print(int((x0 + $1 + sx - left) / (right - left) * w), int(h - ($2 + sy) / top * h))"
}
# A click there, and the small move after it that lets the next paint select.
clic_frente() { read -r px py < <(frente "$1" "$2"); vista "$px" "$py" "${3:-1}"; mueve $((px + 1)) "$py"; }

clic 638 757   # "creditos" closes the presentation
