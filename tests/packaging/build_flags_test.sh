#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every compile and link of the program in a build log carries the hardening flags.
# hardening-check cannot see fortify, stack clash or control-flow protection in a program that
# happens to need none of them, so the commands themselves are checked.
# Usage: build_flags_test.sh LOG   (a dpkg-buildpackage log, or `ninja -t commands` output)
set -euo pipefail

log=$1
compile_flags=(-O -fstack-protector-strong -D_FORTIFY_SOURCE= -fstack-clash-protection)
link_flags=(-Wl,-z,relro -Wl,-z,now -pie)
case $(dpkg --print-architecture) in
  amd64 | i386) compile_flags+=(-fcf-protection) ;;
esac

failures=0
check() { # KIND FLAG... < commands
  local kind=$1 command flag count=0
  shift
  while IFS= read -r command; do
    count=$((count + 1))
    for flag in "$@"; do
      if [[ " $command " != *" $flag"* ]]; then
        echo "$kind without $flag: $command" >&2
        failures=$((failures + 1))
      fi
    done
  done
  echo "$count ${kind}s checked"
  ((count > 0)) || {
    echo "no ${kind} of C++ code in $log" >&2
    failures=$((failures + 1))
  }
}

# Compiles of C++ sources, whose path comes quoted where it holds a blank; moc's
# preprocessor-only run (-E) makes no code.
compile_of_source=" -c ([^ '\"]+\\.cpp|'[^']+\\.cpp'|\"[^\"]+\\.cpp\")( |\$)"
check compile "${compile_flags[@]}" < <(grep -E "$compile_of_source" "$log" | grep -v -e ' -E ')
check link "${link_flags[@]}" < <(grep -E ' -o ([^ ]*/)?lumivar( |$)' "$log")
((failures == 0))
