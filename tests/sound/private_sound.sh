#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with a sound server of its own, of the kind the machine has: where
# pipewire-pulse is installed, a private PipeWire (pipewire, its PulseAudio service and
# wireplumber), elsewhere a private PulseAudio server. Either listens in the session's private
# runtime directory and plays to one null sink; what is played there can be recorded from its
# monitor. The names are in LUMIVAR_SOUND_SINK and LUMIVAR_SOUND_MONITOR. The servers end with
# the command.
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
log=$XDG_RUNTIME_DIR/sound-server.log
sink=lumivar_speakers
server_pids=()

end_servers() {
  ((${#server_pids[@]} > 0)) || return 0
  kill "${server_pids[@]}" 2>/dev/null || true
  wait "${server_pids[@]}" 2>/dev/null || true
}
trap end_servers EXIT
trap 'exit 143' TERM INT HUP

fail() {
  echo "private_sound: $*; the servers' last words:" >&2
  cat "$log" >&2
  exit 1
}

server_answers() { pactl info >/dev/null 2>&1; }

export PULSE_SERVER="unix:$socket"
if command -v pipewire-pulse >/dev/null; then
  # The session's own configuration directory holds no PipeWire settings, so these run with
  # their packages' defaults; with no sound card, the null sink made below is the only output.
  pipewire 2>>"$log" &
  server_pids+=($!)
  wireplumber 2>>"$log" &
  server_pids+=($!)
  pipewire-pulse 2>>"$log" &
  server_pids+=($!)
else
  # -n: no default configuration, so nothing but these two modules: no hardware, no X11 bell, no
  # other client's sounds.
  pulseaudio --daemonize=no -n --system=no --use-pid-file=no --exit-idle-time=-1 \
    --realtime=no --high-priority=no --log-target=stderr --log-level=error \
    -L "module-native-protocol-unix socket=$socket" 2>"$log" &
  server_pids+=($!)
fi
status=0
wait_for_program "${server_pids[-1]}" 30 server_answers || status=$?
((status == 0)) || fail "no sound server answered"
pactl load-module module-null-sink "sink_name=$sink" >/dev/null 2>>"$log" ||
  fail "the null sink could not be made"
pactl set-default-sink "$sink" 2>>"$log" || fail "the null sink could not be made the default"
echo "private_sound: $(env -u LANGUAGE LC_ALL=C.UTF-8 pactl info | sed -n 's/^Server Name: //p') with a null sink"

export LUMIVAR_SOUND_SINK="$sink" LUMIVAR_SOUND_MONITOR="$sink.monitor"
"$@" &
status=0
wait $! || status=$?
exit "$status"
