#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the staged install is what a desktop needs to list and start the program: the
# menu entry's command is the installed program, and its icon name has a picture in the icon
# theme at every size the menus and panels ask for. The program has its manual page.
# Usage: install_layout_test.sh STAGE_DIR
set -euo pipefail

usr=$1/usr
failures=0
fail() {
  echo "$*" >&2
  failures=$((failures + 1))
}

entry=$usr/share/applications/lumivar.desktop
[[ -f "$entry" ]] || {
  echo "no desktop entry at $entry" >&2
  exit 1
}
key() { sed -n "s/^$1=//p" "$entry"; }

program=$(key Exec | awk '{print $1}')
[[ -x "$usr/bin/$program" ]] || fail "Exec=$program is not an installed program in bin/"

icon=$(key Icon)
for size in 16 32 48; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  if [[ ! -f "$png" ]]; then
    fail "no ${size}px icon: $png"
  elif ! file "$png" | grep -q "PNG image data, $size x $size,"; then
    fail "$png is not a ${size}x${size} PNG: $(file -b "$png")"
  fi
done
svg=$usr/share/icons/hicolor/scalable/apps/$icon.svg
file "$svg" | grep -q "SVG Scalable Vector Graphics image" || fail "no scalable SVG icon at $svg"

# Plain in a staged install, compressed in the Debian package.
manual=("$usr/share/man/man1/$program.1"*)
[[ -f "${manual[0]}" ]] || fail "no manual page for $program in share/man/man1"

((failures == 0))
