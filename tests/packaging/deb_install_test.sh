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
# Packages installed here and the virtual packages they provide, one name a line. The program
# uses Qt's private API where Qt is older than 6.8, which ties it to Qt's exact version through
# the virtual package qt6-base-abi.
installed_or_provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' |
  awk -F'|' '$1 ~ /^ii/ { print $2; n = split($3, provided, ","); for (i = 1; i <= n; i++) {
    split(provided[i], words, " "); if (words[1] != "") print words[1] } }')
# Each alternative group must name at least one package installed here, or provided by one.
IFS=',' read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
  satisfied=no
  IFS='|' read -ra alternatives <<<"$group"
  for alternative in "${alternatives[@]}"; do
    name=$(awk '{print $1}' <<<"$alternative")
    if grep -qxF "$name" <<<"$installed_or_provided"; then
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
