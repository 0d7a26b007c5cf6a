#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on an X11 desktop of its own: a private Xvfb display in the private session of
# private_session.sh (its own session bus, XDG_RUNTIME_DIR and configuration directory), so
# nothing the host runs or is configured with (its buses, accessibility daemons, platform theme)
# changes what the command sees. Everything started inside goes when the command ends.
# Usage: private_desktop.sh COMMAND [ARG...]
# PRIVATE_DESKTOP_SCREEN gives the screen's size and depth (1024x768x24 unless set).
set -euo pipefail

# shellcheck source=tests/desktop/private_session.sh
source "$(dirname "$(realpath "$0")")/private_session.sh"

# A display number far above the ones people and other tools reach for first (:0, :1, :99), drawn
# at random; a number taken since the draw only costs another draw.
start_xvfb() {
  local attempt display xvfb_pid
  for attempt in {1..20}; do
    display=$((1000 + RANDOM % 30000))
    [[ ! -e /tmp/.X$display-lock && ! -e /tmp/.X11-unix/X$display ]] || continue
    : >"$scratch/display"
    # The outer timeout bounds the server's life even if this script is killed outright.
    env "$mark" timeout 900 Xvfb ":$display" -displayfd 3 -screen 0 "${PRIVATE_DESKTOP_SCREEN:-1024x768x24}" -nolisten tcp \
      -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb_pid=$!
    if wait_for_program "$xvfb_pid" 30 test -s "$scratch/display"; then
      export DISPLAY=":$display"
      return 0
    fi
    wait "$xvfb_pid" 2>/dev/null || true
  done
  echo "private_desktop: no X server started; its last words:" >&2
  cat "$scratch/xvfb.log" >&2
  return 1
}

export XDG_SESSION_TYPE=x11 QT_QPA_PLATFORM=xcb
start_xvfb
run_session "$@"
