#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program on $DISPLAY and waits, at most 15 seconds, for its window to be mapped;
# fails at once if the program ends first. Esc to the window then ends it, with status 0.
# Usage: open_window_test.sh PROGRAM   (under tests/desktop/private_desktop.sh)
set -euo pipefail

source "$(dirname "$0")/../desktop/polling.sh"
program_pid=""
cleanup() {
  if [[ -n "$program_pid" ]]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

visible_window() { xdotool search --onlyvisible --name '^ LUMIVAR v' 2>/dev/null | head -n 1; }
window_shown() { [[ -n $(visible_window) ]]; }
ended() { ! kill -0 "$program_pid" 2>/dev/null; }

timeout 60 "$1" &
program_pid=$!
status=0
wait_for_program "$program_pid" 15 window_shown || status=$?
case $status in
  0) echo "$1 opened its window" ;;
  2) wait "$program_pid" && ended=0 || ended=$?
    program_pid=""
    echo "$1 ended (status $ended) before its window appeared" >&2
    exit 2 ;;
  *) echo "no window appeared within 15 seconds" >&2
    exit 1 ;;
esac

xdotool windowfocus --sync "$(visible_window)" key Escape
if ! wait_for 15 ended; then
  echo "Esc did not end $1 within 15 seconds" >&2
  exit 1
fi
wait "$program_pid" && ended=0 || ended=$?
program_pid=""
if ((ended != 0)); then
  echo "$1 ended with status $ended after Esc" >&2
  exit 1
fi
echo "$1 ended with status 0 after Esc"
