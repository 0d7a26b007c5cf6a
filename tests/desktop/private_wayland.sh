#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a Wayland desktop of its own, with no X server: a headless weston compositor
# that draws in memory (pixman), listening on a socket in the private session of
# private_session.sh (its own session bus, XDG_RUNTIME_DIR and configuration directory).
# Everything started inside goes when the command ends. The compositor runs with its debug
# protocols on, so weston-screenshooter can take screenshots of what it shows.
# Usage: private_wayland.sh COMMAND [ARG...]
set -euo pipefail

# shellcheck source=tests/desktop/private_session.sh
source "$(dirname "$(realpath "$0")")/private_session.sh"

start_weston() {
  # The runtime directory is private, so a fixed name clashes with no other compositor.
  local socket=wayland-lumivar weston_pid
  # The outer timeout bounds the compositor's life even if this script is killed outright.
  env "$mark" timeout 900 weston --backend=headless-backend.so --use-pixman --no-config \
    --socket="$socket" --width=1024 --height=768 --idle-time=0 --debug \
    --log="$scratch/weston.log" &
  weston_pid=$!
  if ! wait_for_program "$weston_pid" 30 test -S "$XDG_RUNTIME_DIR/$socket"; then
    echo "private_wayland: no compositor started; its last words:" >&2
    cat "$scratch/weston.log" >&2
    return 1
  fi
  export WAYLAND_DISPLAY=$socket
}

# No QT_QPA_PLATFORM: Qt finds the Wayland session by itself, as on a desktop.
export XDG_SESSION_TYPE=wayland
start_weston
run_session "$@"
