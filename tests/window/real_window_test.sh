#!/usr/bin/env bash
# Runs the built program in a virtual X server and types at it with real key events: it opens
# centred at 440 x 160 with the program's icon, takes typing and F1, keeps running when Esc
# closes its warning box, and ends with status 0 on Esc. Every wait is a bounded poll; the
# server goes on every exit path.
set -euo pipefail

program=$1
work=$(mktemp -d)
app_pid=""
source "$(dirname "$0")/xvfb_session.sh"

cleanup() {
  if [[ -n $app_pid ]]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "real_window: $*" >&2
  [[ -f $work/app.log ]] && cat "$work/app.log" >&2
  exit 1
}

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown() { [[ -n $(visible_window "$1") ]]; }
gone() { ! shown "$1"; }
running() { kill -0 "$app_pid" 2>/dev/null; }
ended() { ! running; }

main_title='^ LUMIVAR v1\.0$'
warning_title='^ LUMIVAR$'

start_xvfb "$work" || fail "Xvfb did not start"

"$program" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for 60 shown "$main_title" || fail "the window did not appear"
window=$(visible_window "$main_title")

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

xdotool windowfocus --sync "$window"
xdotool key Escape
wait_for 30 ended || fail "Esc did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status == 0 ]] || fail "the program ended with status $status"
echo "real_window: passed"
