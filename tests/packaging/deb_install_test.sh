#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Unpacks the built .deb into a scratch root, checks that its dependencies are real installed
# packages (so the scan found them rather than someone typing them), then starts the unpacked
# program on $DISPLAY and waits for its window.
# Usage: deb_install_test.sh PACKAGE_DIR VERSION   (under tests/desktop/private_desktop.sh)
set -euo pipefail

package_dir=$1
version=$2
shopt -s nullglob
debs=("$package_dir/lumivar_${version}_"*.deb)
if ((${#debs[@]} != 1)); then
  echo "expected one lumivar $version .deb in $package_dir, found ${#debs[@]}" >&2
  exit 1
fi
deb=${debs[0]}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
if [[ "$depends" != *libqt6widgets6* ]]; then
  echo "the Qt Widgets library is missing from Depends: the library scan did not run" >&2
  exit 1
fi
# Each alternative group must name at least one package dpkg knows as installed here.
IFS=',' read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
  satisfied=no
  IFS='|' read -ra alternatives <<<"$group"
  for alternative in "${alternatives[@]}"; do
    name=$(awk '{print $1}' <<<"$alternative")
    if [[ "$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null)" == "install ok installed" ]]; then
      satisfied=yes
    fi
  done
  if [[ $satisfied == no ]]; then
    echo "dependency not installed on this machine:$group" >&2
    exit 1
  fi
done

dpkg -x "$deb" "$root"
for file in usr/bin/lumivar usr/share/applications/lumivar.desktop \
  usr/share/icons/hicolor/scalable/apps/lumivar.svg; do
  if [[ ! -e "$root/$file" ]]; then
    echo "missing from the package: /$file" >&2
    exit 1
  fi
done

"$(dirname "$0")/open_window_test.sh" "$root/usr/bin/lumivar"
