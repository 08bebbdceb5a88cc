#!/usr/bin/env bash
# Shared start of the screenshot scripts: the program on its own Xvfb screen (1280 x 1024),
# past its presentation window, and small xdotool helpers.
# Source it with BUILD, OUT and DISPLAY set.
set -euo pipefail
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
XVFB=$!
trap 'kill $APP $XVFB 2>/dev/null || true' EXIT
sleep 1
"$BUILD/quarvel" >/dev/null 2>&1 &
APP=$!
sleep 2.5

clic() { xdotool mousemove "$1" "$2"; sleep 0.15; xdotool click "${3:-1}"; sleep 0.25; }
# OGLP1 starts at (127, 167) on this screen and is 795 x 708 pixels.
vista() { clic $((127 + $1)) $((167 + $2)) "${3:-1}"; }
mueve() { xdotool mousemove $((127 + $1)) $((167 + $2)); sleep 0.2; }

clic 638 757   # "creditos" closes the presentation
