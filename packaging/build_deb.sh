#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with dpkg-buildpackage from a copy of the project's files (those git
# tracks or would track, as they are now), so the working tree stays clean and no earlier build
# leaks into the package.
# Usage: build_deb.sh OUT_DIR
# Leaves in OUT_DIR: lumivar_VERSION_ARCH.deb, its -dbgsym package, the .buildinfo and .changes
# files, and build.log.
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
version=$(dpkg-parsechangelog --file "$project/debian/changelog" --show-field Version)
source=$out/lumivar-$version
log=$out/build.log

rm -rf "$source" "$out"/lumivar*_"$version"_*
mkdir "$source"
git -C "$project" ls-files -z --cached --others --exclude-standard \
  | (cd "$project" && while IFS= read -r -d '' file; do
    # A file deleted but not yet committed is still in git's list.
    if [[ -e "$file" || -L "$file" ]]; then printf '%s\0' "$file"; fi
  done) \
  | tar -C "$project" --null --files-from=- -cf - | tar -C "$source" -xf -

echo "building the package in $source (log: $log)"
if ! (cd "$source" && dpkg-buildpackage --build=binary --no-sign --jobs-try="$(nproc)") \
  >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  exit 1
fi
rm -rf "$source"
ls "$out"/lumivar*_"$version"_*.deb
