#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with a sound server of its own: a private PulseAudio server, listening in the
# session's private runtime directory, whose one output is a null sink. What is played there can
# be recorded from its monitor, whose name is in LUMIVAR_SOUND_MONITOR. The server ends with the
# command.
# Usage: private_sound.sh COMMAND [ARG...]
#   (inside tests/desktop/private_desktop.sh or private_wayland.sh, which give the runtime
#   directory and end whatever is left)
set -euo pipefail

source "$(dirname "$(realpath "$0")")/../desktop/polling.sh"

if [[ -z ${LUMIVAR_PRIVATE_DESKTOP:-} ]]; then
  echo "private_sound: run me inside a private desktop runner" >&2
  exit 2
fi

socket=$XDG_RUNTIME_DIR/pulse/native
log=$XDG_RUNTIME_DIR/pulseaudio.log
sink=lumivar_speakers
server_pid=""

end_server() {
  [[ -z $server_pid ]] && return
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}
trap end_server EXIT
trap 'exit 143' TERM INT HUP

# -n: no default configuration, so nothing but these two modules: no hardware, no X11 bell, no
# other client's sounds.
pulseaudio --daemonize=no -n --system=no --use-pid-file=no --exit-idle-time=-1 \
  --realtime=no --high-priority=no --log-target=stderr --log-level=error \
  -L "module-native-protocol-unix socket=$socket" -L "module-null-sink sink_name=$sink" \
  2>"$log" &
server_pid=$!
status=0
wait_for_program "$server_pid" 30 test -S "$socket" || status=$?
if ((status != 0)); then
  echo "private_sound: no sound server started; its last words:" >&2
  cat "$log" >&2
  exit 1
fi

export PULSE_SERVER="unix:$socket" LUMIVAR_SOUND_MONITOR="$sink.monitor"
"$@" &
status=0
wait $! || status=$?
exit "$status"
