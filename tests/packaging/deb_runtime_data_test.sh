#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package depends on the packages whose files the program loads at run time without linking
# them, which the library scan cannot see: the face the window is drawn with, Qt's Wayland
# platform plugin and the sound theme's bell. Each file is looked up where this machine has it,
# and the package that ships it must be named in Depends.
# Usage: deb_runtime_data_test.sh DEB
set -euo pipefail

deb=$1
depends=$(dpkg-deb --field "$deb" Depends)

# The face of window/control_fonts.cpp, as fontconfig resolves it.
face_file=$(fc-match -f '%{file}' 'Liberation Sans')
files=(
  "$face_file"
  # Qt 6.10 merged the plugin's -generic and -egl files into one libqwayland.so.
  "*/qt6/plugins/platforms/libqwayland*.so"
  /usr/share/sounds/freedesktop/stereo/bell.oga
)

status=0
for file in "${files[@]}"; do
  package=$(dpkg -S "$file" | head -n 1 | cut -d : -f 1)
  if [[ ",$depends," =~ [,\ ]$package[\ ,] ]]; then
    echo "$file: $package, in Depends"
  else
    echo "$file comes with $package, which Depends does not name: $depends" >&2
    status=1
  fi
done
exit "$status"
