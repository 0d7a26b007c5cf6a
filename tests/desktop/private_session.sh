# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The private session every desktop runner gives its command; sourced by private_desktop.sh (X11)
# and private_wayland.sh. It makes a private XDG_RUNTIME_DIR (mode 0700) and configuration
# directory in a scratch directory, keeps the host's session and desktop choices out, and at exit
# ends everything started inside (display servers, buses, daemons they activate, sound servers)
# and removes the scratch directory, on every exit path.
# A runner starts its display server with the mark below in its environment, then ends with
# `run_session "$@"`.

# shellcheck source=tests/desktop/polling.sh
source "$(dirname "${BASH_SOURCE[0]}")/polling.sh"

scratch=$(mktemp -d)

# Every process started for the session carries this mark in its environment, daemons started by
# the bus included, so the clean-up finds them wherever they were reparented to. The runner's own
# helpers (the scan itself) go without it.
mark="LUMIVAR_PRIVATE_DESKTOP=$scratch"

marked_processes() {
  grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d / -f 3 || true
}

no_marked_processes() { [[ -z $(marked_processes) ]]; }

end_session() {
  local left
  left=$(marked_processes)
  if [[ -n $left ]]; then
    # shellcheck disable=SC2086 # one word per process
    kill $left 2>/dev/null || true
    if ! wait_for 5 no_marked_processes; then
      # shellcheck disable=SC2046
      kill -KILL $(marked_processes) 2>/dev/null || true
      wait_for 5 no_marked_processes ||
        echo "private session: processes left: $(marked_processes)" >&2
    fi
  fi
  wait 2>/dev/null || true
  # The document portal, which the bus starts for Qt's portal requests, mounts a file system in
  # the runtime directory that outlives it.
  local mount_point
  for mount_point in $(awk -v dir="$scratch/" 'index($2, dir) == 1 { print $2 }' /proc/self/mounts); do
    fusermount3 -u -z "$mount_point" 2>/dev/null || umount -l "$mount_point" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap end_session EXIT
trap 'exit 143' TERM INT HUP

mkdir -m 700 "$scratch/runtime" "$scratch/config"
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
# A sound server runs only where a test starts one, never started on demand by a client.
mkdir "$scratch/config/pulse"
echo "autospawn = no" >"$scratch/config/pulse/client.conf"
# The host's session, desktop and sound server stay outside: a session with no desktop.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER \
  XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID \
  KDE_FULL_SESSION QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR \
  QT_FONT_DPI GTK_THEME PULSE_SERVER PULSE_SINK GSETTINGS_BACKEND

# run_session COMMAND...: runs COMMAND on a session bus of its own; exits with its status.
run_session() {
  # In the background, so a TERM from the test runner is acted on at once.
  env "$mark" dbus-run-session -- "$@" &
  local status=0
  wait $! || status=$?
  exit "$status"
}
