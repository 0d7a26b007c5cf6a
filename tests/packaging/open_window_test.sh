#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program on $DISPLAY and waits, at most 15 seconds, for its window to be mapped;
# fails at once if the program ends first. The program is ended afterwards.
# Usage: open_window_test.sh PROGRAM   (under an X server, e.g. with with_xvfb.sh)
set -euo pipefail

program_pid=""
cleanup() {
  if [[ -n "$program_pid" ]]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

timeout 60 "$1" &
program_pid=$!

# The window's title is " LUMIVAR v1.0"; wait for it to be mapped, or for the program to die.
for _ in $(seq 150); do
  if xdotool search --onlyvisible --name '^ LUMIVAR v' >/dev/null 2>&1; then
    echo "$1 opened its window"
    exit 0
  fi
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid" && status=0 || status=$?
    program_pid=""
    echo "$1 ended (status $status) before its window appeared" >&2
    exit 1
  fi
  sleep 0.1
done
echo "no window appeared within 15 seconds" >&2
exit 1
