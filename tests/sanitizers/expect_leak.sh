#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command built with LeakSanitizer and checks its leak report: with FUNCTION, the command
# fails with a report that has FUNCTION among a leak's frames; with "-", it ends with status 0 and
# no report at all.
# Usage: expect_leak.sh FUNCTION|- COMMAND [ARG...]
set -uo pipefail

function=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$@" 2>"$log"
status=$?
cat "$log" >&2
report=$(sed -n '/ERROR: LeakSanitizer: detected memory leaks/,$p' "$log")

if [[ $function == - ]]; then
  if ((status != 0)) || [[ -n $report ]]; then
    echo "expect_leak: expected a clean exit, got status $status" >&2
    exit 1
  fi
  exit 0
fi
if ((status == 0)); then
  echo "expect_leak: the command ended with status 0, the leak in $function unreported" >&2
  exit 1
fi
if ! grep -qE "^ +#[0-9]+ 0x[0-9a-f]+ in (\(anonymous namespace\)::)?$function\(" <<<"$report"; then
  echo "expect_leak: no leak report names $function (status $status)" >&2
  exit 1
fi
