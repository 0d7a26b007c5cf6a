# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Bounded waits for the desktop test scripts; sourced.

# wait_for SECONDS COMMAND...: polls COMMAND until it succeeds; status 1 when the time is up.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# wait_for_program PID SECONDS COMMAND...: as wait_for, but gives up at once, with status 2, when
# the program PID has ended: a program that could not start never makes COMMAND succeed.
wait_for_program() {
  local pid=$1 deadline=$((SECONDS + $2))
  shift 2
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || return 2
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}
