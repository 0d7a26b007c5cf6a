#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of the window, each after one calculation, for the README and for checking the
# layout on high-density screens and under a dark desktop.
# Usage: take_screenshots.sh PROGRAM OUTPUT_DIR [SHOT...]   (default shots: 1 1.5 2 dark)
# A shot is a scale factor, written to OUTPUT_DIR/screenshot-<scale>x.png, or "dark": scale 1
# under a dark palette as a desktop's platform theme delivers it (Qt's KDE theme, reading a dark
# colour scheme from the private desktop's configuration), written to screenshot-dark.png.
# Needs Xvfb, xdotool and ImageMagick.
set -euo pipefail

if (($# < 2)); then
  sed -n '5,11p' "$0" >&2
  exit 2
fi
program=$(realpath "$1")
output=$(realpath "$2")
shift 2
shots=("$@")
((${#shots[@]})) || shots=(1 1.5 2 dark)

# A dark colour scheme in the form Qt's KDE platform theme reads: red,green,blue per role.
write_dark_scheme() {
  cat >"$XDG_CONFIG_HOME/kdeglobals" <<'SCHEME'
[Colors:Window]
BackgroundNormal=32,35,38
ForegroundNormal=252,252,252
[Colors:View]
BackgroundNormal=20,22,24
ForegroundNormal=252,252,252
[Colors:Button]
BackgroundNormal=41,44,48
ForegroundNormal=252,252,252
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
SCHEME
}

shoot() {
  local shot=$1 scale=$1 name=${1}x pid window
  if [[ $shot == dark ]]; then
    scale=1 name=dark
    write_dark_scheme
    export QT_QPA_PLATFORMTHEME=kde KDE_SESSION_VERSION=5
  fi
  QT_SCALE_FACTOR=$scale "$program" &
  pid=$!
  # No window manager runs here, so the shot is the client area and the focus is given by hand.
  window=$(timeout 15 xdotool search --sync --all --onlyvisible --pid "$pid" --name LUMIVAR)
  xdotool windowfocus --sync "$window"
  xdotool type --delay 20 "A'+BC'D(A+C')+AB(C'+D')"
  xdotool key F1
  sleep 1
  import -window "$window" "$output/screenshot-$name.png"
  kill "$pid"
  wait "$pid" || true
}

mkdir -p "$output"
export -f shoot write_dark_scheme
export program output
for shot in "${shots[@]}"; do
  "$(dirname "$0")/../tests/desktop/private_desktop.sh" bash -c "shoot $shot"
done
