#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the built program on an X server and types at it with real key events: it opens centred
# at 440 x 160 with the program's icon, takes typing and F1, keeps running when Esc closes its
# warning box, offers its result as the primary selection when it is selected with the mouse, and
# ends with status 0 each way a user ends it: Esc, END, and the window's close button. A sanitized
# build also fails here if any of those exits leaks.
# Usage: real_window_test.sh PROGRAM   (under tests/desktop/private_desktop.sh)
set -euo pipefail

program=$1
desktop=$(dirname "$0")/../desktop
source "$desktop/polling.sh"
work=$(mktemp -d)
app_pid=""

cleanup() {
  if [[ -n $app_pid ]]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "real_window: $*" >&2
  [[ -f $work/app.log ]] && cat "$work/app.log" >&2
  exit 1
}

# Only this run's program's windows: those of the one before may outlive it on a busy server.
visible_window() {
  xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -n 1
}
shown() { [[ -n $(visible_window "$1") ]]; }
gone() { ! shown "$1"; }
running() { kill -0 "$app_pid" 2>/dev/null; }
ended() { ! running; }

main_title='^ LUMIVAR v1\.0$'
warning_title='^ LUMIVAR$'

# start_program: starts it and waits for its window; $window holds the window's id.
start_program() {
  "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
  local status=0
  wait_for_program "$app_pid" 60 shown "$main_title" || status=$?
  ((status != 2)) || fail "the program ended before its window appeared"
  ((status == 0)) || fail "the window did not appear"
  window=$(visible_window "$main_title")
}

# expect_clean_end HOW: the program ends soon, with status 0.
expect_clean_end() {
  if ! wait_for 30 ended; then
    local state="its window is gone"
    shown "$main_title" && state="its window is still shown"
    fail "$1 did not end the program; $state"
  fi
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status == 0 ]] || fail "the program ended with status $status after $1"
}

start_program
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
[[ $WIDTH == 440 && $HEIGHT == 160 ]] || fail "window is ${WIDTH}x${HEIGHT}, not 440x160"
[[ $X == $(((screen_width - 440) / 2)) && $Y == $(((screen_height - 160) / 2)) ]] ||
  fail "window at $X,$Y is not centred on ${screen_width}x${screen_height}"

icons=$(xprop -id "$window" _NET_WM_ICON)
[[ $icons == *"Icon (32 x 32)"* && $icons == *"Icon (16 x 16)"* ]] ||
  fail "the window does not carry the program's icon"

# Only a typed text can be malformed: the warning box shows that the keys reached the text box.
xdotool windowfocus --sync "$window"
xdotool type --delay 20 'A*B'
xdotool key F1
wait_for 30 shown "$warning_title" || fail "F1 on a malformed text showed no warning box"

xdotool key Escape
wait_for 30 gone "$warning_title" || fail "Esc did not close the warning box"
running || fail "Esc in the warning box ended the program"

# The result, selected with the mouse, becomes the primary selection, ready to paste elsewhere.
# Label6 sits at 336,120 and is 73 x 17 pixels; a double click on its first word selects it.
select_result() {
  xdotool mousemove --window "$window" 346 128 click --repeat 2 1
  [[ $(xsel --primary --output 2>/dev/null) == True ]]
}
xdotool windowfocus --sync "$window"
xdotool key ctrl+a
xdotool type --delay 20 'A'
xdotool key F1
wait_for 30 select_result || fail "the result, double-clicked, did not become the primary selection"

xdotool windowfocus --sync "$window"
xdotool key Escape
expect_clean_end "Esc"

# END sits at 240,120 and is 73 x 25 pixels.
start_program
xdotool mousemove --window "$window" 276 132 click 1
expect_clean_end "a click on END"

# As a user does, to a window that has come up and taken the focus.
start_program
xdotool windowfocus --sync "$window"
/usr/bin/python3 "$desktop/close_window.py" "$window"
expect_clean_end "the window's close button"
echo "real_window: passed"
