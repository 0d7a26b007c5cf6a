#!/usr/bin/env bash
# Runs a command on a desktop of its own: a private Xvfb display, a private session bus and a
# private XDG_RUNTIME_DIR and configuration directory, so nothing the host runs or is configured
# with (its buses, accessibility daemons, platform theme) changes what the command sees.
# Everything started inside (the server, the buses, daemons they activate) goes when the command
# ends, on every exit path.
# Usage: private_desktop.sh COMMAND [ARG...]
set -euo pipefail

here=$(dirname "$(realpath "$0")")
source "$here/polling.sh"

scratch=$(mktemp -d)
xvfb_pid=""

# Every process started for the desktop carries this mark in its environment, daemons started by
# the bus included, so the clean-up finds them wherever they were reparented to. This script's
# own helpers (the scan itself) go without it.
mark="LUMIVAR_PRIVATE_DESKTOP=$scratch"

marked_processes() {
  grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d / -f 3 || true
}

no_marked_processes() { [[ -z $(marked_processes) ]]; }

cleanup() {
  local left
  left=$(marked_processes)
  if [[ -n $left ]]; then
    # shellcheck disable=SC2086 # one word per process
    kill $left 2>/dev/null || true
    if ! wait_for 5 no_marked_processes; then
      # shellcheck disable=SC2046
      kill -KILL $(marked_processes) 2>/dev/null || true
      wait_for 5 no_marked_processes ||
        echo "private_desktop: processes left: $(marked_processes)" >&2
    fi
  fi
  [[ -z $xvfb_pid ]] || wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# A display number far above the ones people and other tools reach for first (:0, :1, :99), drawn
# at random; a number taken since the draw only costs another draw.
start_xvfb() {
  local attempt display
  for attempt in {1..20}; do
    display=$((1000 + RANDOM % 30000))
    [[ ! -e /tmp/.X$display-lock && ! -e /tmp/.X11-unix/X$display ]] || continue
    : >"$scratch/display"
    # The outer timeout bounds the server's life even if this script is killed outright.
    env "$mark" timeout 900 Xvfb ":$display" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
      -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb_pid=$!
    if wait_for_program "$xvfb_pid" 30 test -s "$scratch/display"; then
      export DISPLAY=":$display"
      return 0
    fi
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  echo "private_desktop: no X server started; its last words:" >&2
  cat "$scratch/xvfb.log" >&2
  return 1
}

mkdir -m 700 "$scratch/runtime" "$scratch/config"
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
# The host's session and desktop choices stay outside: a plain X11 session with no desktop.
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER \
  XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID \
  KDE_FULL_SESSION QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_FONT_DPI GTK_THEME
export XDG_SESSION_TYPE=x11 QT_QPA_PLATFORM=xcb

start_xvfb
# In the background, so a TERM from the test runner is acted on at once.
env "$mark" dbus-run-session -- "$@" &
status=0
wait $! || status=$?
exit "$status"
