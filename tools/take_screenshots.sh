#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of the window at several scale factors, each after one calculation, for the README
# and for checking the layout on high-density screens.
# Usage: take_screenshots.sh PROGRAM OUTPUT_DIR [SCALE...]   (default scales: 1 1.5 2)
# Writes OUTPUT_DIR/screenshot-<scale>x.png. Needs Xvfb, xdotool and ImageMagick.
set -euo pipefail

if (($# < 2)); then
  sed -n '2,5p' "$0" >&2
  exit 2
fi
program=$(realpath "$1")
output=$(realpath "$2")
shift 2
scales=("$@")
((${#scales[@]})) || scales=(1 1.5 2)

shoot() {
  local scale=$1 pid window
  QT_SCALE_FACTOR=$scale "$program" &
  pid=$!
  # No window manager runs here, so the shot is the client area and the focus is given by hand.
  window=$(timeout 15 xdotool search --sync --all --onlyvisible --pid "$pid" --name LUMIVAR)
  xdotool windowfocus --sync "$window"
  xdotool type --delay 20 "A'+BC'D(A+C')+AB(C'+D')"
  xdotool key F1
  sleep 1
  import -window "$window" "$output/screenshot-${scale}x.png"
  kill "$pid"
  wait "$pid" || true
}

mkdir -p "$output"
export -f shoot
export program output
for scale in "${scales[@]}"; do
  "$(dirname "$0")/../tests/desktop/private_desktop.sh" bash -c "shoot $scale"
done
