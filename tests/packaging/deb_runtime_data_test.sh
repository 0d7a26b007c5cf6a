#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package depends on the packages whose files the program loads at run time without linking
# them, which the library scan cannot see: the face the window is drawn with, Qt's Wayland
# platform plugin and the sound theme's bell. Each file is looked up where this machine has it,
# and the package that ships it must be named in Depends, or be a dependency of one named there.
# Usage: deb_runtime_data_test.sh DEB
set -euo pipefail

deb=$1
depends=$(dpkg-deb --field "$deb" Depends)

# The package names in a Depends field, alternatives included.
names() { tr ',|' '\n' <<<"$1" | sed -E 's/^ +//; s/[ :(].*//; /^$/d'; }

# The face of window/form/control_fonts.cpp, as fontconfig resolves it.
face_file=$(fc-match -f '%{file}' 'Liberation Sans')
files=(
  "$face_file"
  # Qt 6.10 made the plugin's -generic and -egl files one libqwayland.so, which Debian's Qt 6.11
  # moved from qt6-wayland to libqt6waylandclient6, a dependency of qt6-wayland.
  "*/qt6/plugins/platforms/libqwayland*.so"
  /usr/share/sounds/freedesktop/stereo/bell.oga
)

status=0
for file in "${files[@]}"; do
  package=$(dpkg -S "$file" | head -n 1 | cut -d : -f 1)
  via=
  for named in $(names "$depends"); do
    if [[ $named == "$package" ]]; then
      via=$named
      break
    fi
    if names "$(dpkg-query -W -f='${Depends}' "$named" 2>/dev/null)" | grep -qx "$package"; then
      via=$named
    fi
  done
  if [[ $via == "$package" ]]; then
    echo "$file: $package, in Depends"
  elif [[ -n $via ]]; then
    echo "$file: $package, a dependency of $via in Depends"
  else
    echo "$file comes with $package, which Depends does not bring: $depends" >&2
    status=1
  fi
done
exit "$status"
