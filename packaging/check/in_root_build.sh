#!/bin/bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Inside a new buildd root (check_package.sh): installs the build dependencies, builds the source
# and binary packages with their build-time tests, and checks them with lintian and blhc. Leaves
# the packages, the build log, each tool's report and a line "verdict: TOOL passed|FAILED" per
# tool in /check/out; it always ends with status 0 so that they can be copied out.
set -uo pipefail

cd /check && mkdir -p out build && tar -C build -xf sources.tar
source_dir=$(echo /check/build/lumivar-*)
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
verdict() { if "${@:2}"; then echo "verdict: $1 passed"; else echo "verdict: $1 FAILED"; fi; }

build() {
  apt-get -q -y build-dep "$source_dir" >out/build-deps.log 2>&1 &&
    (cd "$source_dir" && dpkg-buildpackage --build=full --no-sign --jobs-try="$(nproc)") \
      >out/build.log 2>&1
}

# Every finding is shown, pedantic and informational ones included; errors and warnings fail,
# but two: the metainfo names no homepage, since the project has none, and a lintian older than
# the Policy version the package follows does not know that version.
lintian_check() {
  [[ -e $(echo build/lumivar_*.changes) ]] || return 1
  lintian --pedantic --display-info --display-experimental --fail-on none \
    build/lumivar_*.changes >out/lintian.txt 2>&1
  sed 's/^/finding: lintian: /' out/lintian.txt
  ! grep -E '^[EW]: ' out/lintian.txt |
    grep -vE ' (appstream-metadata-validation-failed|newer-standards-version) '
}

blhc_check() {
  local status=0
  blhc --all out/build.log >out/blhc.txt 2>&1 || status=$?
  sed 's/^/finding: blhc: /' out/blhc.txt
  return $status
}

{
  verdict build build
  cp build/*.deb build/*.changes build/*.buildinfo build/*.dsc build/*.tar.* out/ 2>/dev/null
  grep -E '^([0-9]+% tests passed|Total Test time)' out/build.log | sed 's/^/finding: tests: /'
  verdict lintian lintian_check
  verdict blhc blhc_check
} 2>&1 | tee out/verdicts
exit 0
