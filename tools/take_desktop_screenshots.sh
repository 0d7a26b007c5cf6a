#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of the installed program on GNOME and KDE Plasma, each with its warning box open:
# the build is installed into a scratch prefix whose menu entry and icons the desktop reads, as
# it reads the package's, and each desktop's picture is taken by take_desktop_screenshot.py.
# Usage: take_desktop_screenshots.sh BUILD_DIR OUTPUT_DIR [gnome] [plasma]
# Writes OUTPUT_DIR/screenshot-<desktop>.png.
set -euo pipefail

if (($# < 2)); then
  sed -n '5,9p' "$0" >&2
  exit 2
fi
build=$(realpath "$1")
output=$(realpath "$2")
shift 2
desktops=("$@")
((${#desktops[@]})) || desktops=(gnome plasma)
tools=$(dirname "$(realpath "$0")")

# Not under /tmp, which the desktop's session mounts afresh.
prefix=$(mktemp -d -p "$build" screenshot-prefix.XXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for desktop in "${desktops[@]}"; do
  XDG_DATA_DIRS="$prefix/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
    LUMIVAR_COMPOSITOR_ON_SCREEN=1 "$tools/../tests/desktop/private_compositor.sh" "$desktop" \
    "$tools/take_desktop_screenshot.py" "$prefix/bin/lumivar" "$output/screenshot-$desktop.png"
done
