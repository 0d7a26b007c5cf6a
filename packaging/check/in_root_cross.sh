#!/bin/bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Inside a new buildd root that knows ARCH as a foreign architecture (check_package.sh): cross
# builds the binary package for ARCH with the cross and nocheck profiles, as Debian's cross builds
# do, and checks the build log with blhc. Leaves the package, the log and
# "verdict: TOOL passed|FAILED" lines in /check/out; ends with status 0.
# Usage: in_root_cross.sh ARCH
set -uo pipefail

arch=$1
cd /check && mkdir -p out build && tar -C build -xf sources.tar
source_dir=$(echo /check/build/lumivar-*)
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
verdict() { if "${@:2}"; then echo "verdict: $1 passed"; else echo "verdict: $1 FAILED"; fi; }

profiles=cross,nocheck
export DEB_BUILD_OPTIONS=nocheck

blhc_check() {
  local status=0
  blhc --all --arch="$arch" out/build.log >out/blhc.txt 2>&1 || status=$?
  sed 's/^/finding: blhc: /' out/blhc.txt
  return $status
}

build() {
  apt-get -q -y build-dep -a"$arch" --build-profiles="$profiles" "$source_dir" \
      >out/build-deps.log 2>&1 &&
    (cd "$source_dir" && dpkg-buildpackage -a"$arch" --build-profiles="$profiles" --build=binary \
      --no-sign --jobs-try="$(nproc)") >out/build.log 2>&1
}

{
  verdict cross-build build
  cp build/*.deb out/ 2>/dev/null
  verdict blhc blhc_check
} 2>&1 | tee out/verdicts
exit 0
