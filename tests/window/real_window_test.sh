#!/usr/bin/env bash
# Runs the built program in a virtual X server and types at it with real key events: it opens
# centred at 440 x 160, takes typing and F1, keeps running when Esc closes its warning box, and
# ends with status 0 on Esc. Every wait is a bounded poll; the server goes on every exit path.
set -euo pipefail

program=$1
work=$(mktemp -d)
xvfb_pid=""
app_pid=""

cleanup() {
  for pid in $app_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "real_window: $*" >&2
  [[ -f $work/app.log ]] && cat "$work/app.log" >&2
  exit 1
}

# wait_for SECONDS COMMAND...: polls COMMAND until it succeeds or the time is up.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown() { [[ -n $(visible_window "$1") ]]; }
gone() { ! shown "$1"; }
running() { kill -0 "$app_pid" 2>/dev/null; }
ended() { ! running; }

main_title='^ LUMIVAR v1\.0$'
warning_title='^ LUMIVAR$'

# The server picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 30 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"

"$program" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for 60 shown "$main_title" || fail "the window did not appear"
window=$(visible_window "$main_title")

eval "$(xdotool getwindowgeometry --shell "$window")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
[[ $WIDTH == 440 && $HEIGHT == 160 ]] || fail "window is ${WIDTH}x${HEIGHT}, not 440x160"
[[ $X == $(((screen_width - 440) / 2)) && $Y == $(((screen_height - 160) / 2)) ]] ||
  fail "window at $X,$Y is not centred on ${screen_width}x${screen_height}"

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
