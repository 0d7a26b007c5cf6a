#!/bin/bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Inside a new buildd root that knows ARCH as a foreign architecture (check_package.sh): cross
# builds the binary package for ARCH, and checks the build log with blhc. With "emulated", the
# build-time tests are built and run too, their programs run by qemu-user through the machine's
# binfmt; otherwise the build has the nocheck profile. Leaves the package, the log and
# "verdict: TOOL passed|FAILED" lines in /check/out; ends with status 0.
# Usage: in_root_cross.sh ARCH [emulated]
set -uo pipefail

arch=$1
cd /check && mkdir -p out build && tar -C build -xf sources.tar
source_dir=$(echo /check/build/lumivar-*)
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
verdict() { if "${@:2}"; then echo "verdict: $1 passed"; else echo "verdict: $1 FAILED"; fi; }

profiles=cross
if [[ ${2:-} != emulated ]]; then
  profiles=cross,nocheck
  export DEB_BUILD_OPTIONS=nocheck
fi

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
  echo "finding: profiles: $profiles"
  verdict cross-build build
  cp build/*.deb out/ 2>/dev/null
  grep -E '^([0-9]+% tests passed|Total Test time)' out/build.log | sed 's/^/finding: tests: /'
  verdict blhc blhc_check
} 2>&1 | tee out/verdicts
exit 0
