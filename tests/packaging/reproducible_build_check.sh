#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package twice from the same sources, one build after the other, in
# directories of different depth, under a different time zone, locale and umask, and compares
# the packages byte for byte.
# Usage: reproducible_build_check.sh
set -euo pipefail

project=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/lumivar-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT

sources_state() {
  git -C "$project" describe --always --dirty
  git -C "$project" status --porcelain
  git -C "$project" diff HEAD --binary | sha256sum
}
before=$(sources_state)
echo "sources: $(head -n 1 <<<"$before")"

build() { # OUT_DIR: the build, timed
  local started=$SECONDS
  "$project/packaging/build_deb.sh" "$1" >/dev/null
  echo "built in $1 at $(date -u +%T) in $((SECONDS - started)) s"
}
(umask 022 && export TZ=UTC LC_ALL=C.UTF-8 && build "$work/first")
(umask 002 && export TZ=Pacific/Kiritimati LC_ALL=C && build "$work/second/in/a/deeper/directory")

[[ "$(sources_state)" == "$before" ]] || {
  echo "the sources changed between the two builds" >&2
  exit 1
}
status=0
for first in "$work"/first/*.deb; do
  second=$work/second/in/a/deeper/directory/${first##*/}
  if cmp "$first" "$second"; then
    echo "identical: ${first##*/} $(sha256sum <"$first" | cut -c1-16)"
  else
    status=1
  fi
done
exit $status
