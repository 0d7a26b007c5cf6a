#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the built program under a real window manager, icewm, and checks what its frame offers.
# Neither its size hints nor its Motif hints offer resizing or maximising, so the window manager
# offers neither; minimising and closing stay. A maximise request leaves the window's size and
# place as they were. Full screen, which icewm offers every window, leaves the controls where the
# layout puts them: END, clicked at its place, ends the program.
# Usage: window_manager_test.sh PROGRAM   (under tests/desktop/private_desktop.sh)
set -euo pipefail

program=$1
desktop=$(dirname "$0")/../desktop
source "$desktop/polling.sh"
work=$(mktemp -d)
app_pid=""
wm_pid=""

cleanup() {
  local pid
  for pid in $app_pid $wm_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "window_manager: $*" >&2
  [[ -f $work/app.log ]] && cat "$work/app.log" >&2
  exit 1
}

# Motif hints: the flags say which fields are given; a function or decoration bit offers it.
readonly gives_functions=1 gives_decorations=2
readonly function_all=1 function_resize=2 function_minimise=8 function_maximise=16
readonly function_close=32
readonly decoration_all=1 decoration_resize_handles=4 decoration_minimise=32
readonly decoration_maximise=64

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
visible_window() { xdotool search --onlyvisible --name '^ LUMIVAR v1\.0$' 2>/dev/null | head -n 1; }
shown() { [[ -n $(visible_window) ]]; }
managed() { xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q '_NET_WM_ACTION'; }
state() { xprop -id "$window" _NET_WM_STATE 2>/dev/null; }
in_state() { [[ $(state) == *"$1"* ]]; }
window_state_is() { [[ $(xprop -id "$window" WM_STATE 2>/dev/null) == *"window state: $1"* ]]; }
geometry() { xdotool getwindowgeometry "$window" | tail -n +2 | tr -s ' \n' ' '; }
ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# await SECONDS WHAT COMMAND...: polls COMMAND; fails at once if the program has ended.
await() {
  local seconds=$1 what=$2 status=0
  shift 2
  wait_for_program "$app_pid" "$seconds" "$@" || status=$?
  ((status != 2)) || fail "the program ended while waiting for $what"
  ((status == 0)) || fail "no $what"
}

export ICEWM_PRIVCFG=$work/icewm
mkdir "$ICEWM_PRIVCFG"
icewm >"$work/icewm.log" 2>&1 &
wm_pid=$!
wait_for_program "$wm_pid" 30 wm_running || fail "icewm did not start: $(cat "$work/icewm.log")"

"$program" >"$work/app.log" 2>&1 &
app_pid=$!
await 60 "window" shown
window=$(visible_window)
await 30 "window taken on by the window manager" managed

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
[[ $hints == *"minimum size: 440 by 160"* && $hints == *"maximum size: 440 by 160"* ]] ||
  fail "the size hints let the size change: $hints"

read -r flags functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS |
  sed -n 's/.* = //p' | tr -d ',')
[[ -n ${decorations:-} ]] || fail "the window has no Motif hints"
((flags & gives_functions && flags & gives_decorations)) ||
  fail "the Motif hints leave functions or decorations to the window manager (flags $flags)"
((!(functions & (function_all | function_resize | function_maximise)))) ||
  fail "the Motif hints offer resizing or maximising (functions $functions)"
((functions & function_minimise && functions & function_close)) ||
  fail "the Motif hints take away minimising or closing (functions $functions)"
((!(decorations & (decoration_all | decoration_resize_handles | decoration_maximise)))) ||
  fail "the Motif hints ask for resize handles or a maximise button (decorations $decorations)"
((decorations & decoration_minimise)) || fail "no minimise button (decorations $decorations)"

actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
for refused in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
  [[ $actions != *"_NET_WM_ACTION_$refused"* ]] || fail "icewm offers $refused: $actions"
done
for offered in MINIMIZE CLOSE; do
  [[ $actions == *"_NET_WM_ACTION_$offered"* ]] || fail "icewm does not offer $offered: $actions"
done

xdotool windowminimize "$window"
await 30 "minimised window" window_state_is Iconic
wmctrl -i -a "$window"
await 30 "window back from minimised" window_state_is Normal

before=$(geometry)
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
# The window manager handles requests in order: once it has acted on a later one, it has
# answered the maximise request.
wmctrl -i -r "$window" -b add,above
await 30 "answer to a request after the maximise request" in_state _NET_WM_STATE_ABOVE
! in_state MAXIMIZED || fail "the window was maximised: $(state)"
[[ $(geometry) == "$before" ]] ||
  fail "a maximise request moved or resized the window: $before -> $(geometry)"

read -r screen_width screen_height < <(xdotool getdisplaygeometry)
full_screen() {
  in_state _NET_WM_STATE_FULLSCREEN && [[ $(geometry) == *"${screen_width}x$screen_height"* ]]
}
wmctrl -i -r "$window" -b add,fullscreen
await 30 "full screen" full_screen
# END's place in the layout: 240,120, 73 x 25 pixels.
xdotool mousemove --window "$window" 276 132 click 1
wait_for 30 ended || fail "a click where the layout puts END did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status == 0 ]] || fail "the program ended with status $status"
echo "window_manager: passed"
