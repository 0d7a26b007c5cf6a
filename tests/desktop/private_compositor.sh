#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in a GNOME or KDE Plasma Wayland session of its own: a headless mutter or
# kwin_wayland, each with its Xwayland (mutter with the desktop portal a GNOME login runs), in the private session of private_session.sh (its own
# session bus, XDG_RUNTIME_DIR and configuration directory), with the desktop's own session
# variables set, as a launcher on that desktop starts programs. Nothing else is set: no Qt
# variable, so Qt chooses its platform and platform theme as it does there.
# Both compositors give their Xwayland the first free display number from :0, so everything runs
# in a mount and network namespace of its own: X sockets and lock files of its own in /tmp
# (private_tmp.sh; the host's other files there stay in view) and private abstract sockets, and
# the host's displays are never touched.
# Exports WAYLAND_DISPLAY, DISPLAY and LUMIVAR_COMPOSITOR_LOG (the compositor's messages).
# With LUMIVAR_COMPOSITOR_ON_SCREEN=1 the compositor shows its output in a window on an Xvfb screen
# of its own, whose display it exports as LUMIVAR_COMPOSITOR_SCREEN, so that a picture of that
# screen is what a user of the desktop sees (tools/take_desktop_screenshot.py).
# Usage: private_compositor.sh gnome|plasma COMMAND [ARG...]
set -euo pipefail

desktop=${1:?gnome or plasma}
shift

if [[ -z ${LUMIVAR_PRIVATE_NAMESPACE:-} ]]; then
  namespace=(--mount --net)
  # Without root, a user namespace grants the mounts.
  ((EUID == 0)) || namespace+=(--user --map-root-user)
  # --kill-child: the namespace's processes go when its first one is killed outright. The mounts
  # are made private below: unshare's own way fails in a chroot, whose root is no mount point.
  exec env LUMIVAR_PRIVATE_NAMESPACE=1 unshare "${namespace[@]}" --propagation unchanged --fork \
    --kill-child -- \
    "$(realpath "$0")" "$desktop" "$@"
fi

# In the session: the compositor needs the session bus, so it starts here, with the mark of
# everything the session starts.
if [[ -n ${LUMIVAR_COMPOSITOR_SCRATCH:-} ]]; then
  # shellcheck source=tests/desktop/polling.sh
  source "$(dirname "$(realpath "$0")")/polling.sh"
  scratch=$LUMIVAR_COMPOSITOR_SCRATCH
  socket=wayland-lumivar
  export LUMIVAR_COMPOSITOR_LOG="$scratch/compositor.log"

  # The screen the compositor shows its output on, if asked for; its display number is far from
  # the first free one, which the compositor's Xwayland takes.
  screen_display=:99
  start_screen() {
    timeout 900 Xvfb "$screen_display" -screen 0 1024x768x24 -nolisten tcp \
      >"$scratch/screen.log" 2>&1 &
    if ! wait_for_program $! 30 test -S "/tmp/.X11-unix/X${screen_display#:}"; then
      echo "private_compositor: no screen for the compositor; its last words:" >&2
      cat "$scratch/screen.log" >&2
      exit 1
    fi
    export LUMIVAR_COMPOSITOR_SCREEN=$screen_display
  }

  start_mutter() {
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome
    local output=(--headless --virtual-monitor 1024x768)
    [[ -n ${LUMIVAR_COMPOSITOR_SCREEN:-} ]] && output=(--nested)
    # The outer timeout bounds the compositor's life even if this script is killed outright.
    DISPLAY=${LUMIVAR_COMPOSITOR_SCREEN:-} MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 \
      timeout 900 mutter "${output[@]}" --wayland --wayland-display="$socket" \
      >"$LUMIVAR_COMPOSITOR_LOG" 2>&1 &
  }

  start_kwin() {
    # kwin_wayland carries a file capability, which a sandbox's root may not be granted; a copy
    # carries none. Its scripting interface prints to its log.
    cp "$(command -v kwin_wayland)" "$scratch/kwin_wayland"
    local output=(--virtual)
    [[ -n ${LUMIVAR_COMPOSITOR_SCREEN:-} ]] && output=(--x11-display "$LUMIVAR_COMPOSITOR_SCREEN")
    # Plasma 6.7 on asks the user before an X program's made-up input (XTEST) reaches the
    # desktop, and unanswered drops it; here the only such input is the tests'.
    printf '[Xwayland]\nXwaylandEisNoPrompt=true\n' >>"${XDG_CONFIG_HOME:?}/kwinrc"
    QT_LOGGING_RULES="kwin_scripting=true" timeout 900 "$scratch/kwin_wayland" "${output[@]}" \
      --width 1024 --height 768 --socket "$socket" --xwayland --no-lockscreen \
      --no-global-shortcuts >"$LUMIVAR_COMPOSITOR_LOG" 2>&1 &
    # The session's variables for its programs only: kwin 6 started with KDE_FULL_SESSION and
    # KDE_SESSION_VERSION, and no Plasma installed, crashes at once. The version is Plasma's, as
    # its login sets it: Qt loads Plasma's platform theme (plasma-integration), and with it the
    # Breeze style, for the Plasma it was built for.
    local plasma_version
    plasma_version=$(dpkg-query -W -f='${Version}' kwin-wayland | sed 's/^[0-9]*://; s/\..*//')
    export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE DESKTOP_SESSION=plasmawayland \
      KDE_FULL_SESSION=true KDE_SESSION_VERSION=${plasma_version:-5}
  }

  on_session_bus() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
  }

  # Every GNOME login runs the desktop portal, and Qt reads GNOME's settings from it (the buttons
  # its title bars offer among them). Its GNOME backend starts first, in the untranslated English
  # of the C library's UTF-8 locale whatever the user's language, since allow_remote_interaction.py
  # reads its dialogs' words.
  start_portal() {
    env -u LANGUAGE LC_ALL=C.UTF-8 LANG=C.UTF-8 /usr/libexec/xdg-desktop-portal-gnome \
      >"$scratch/portal-gnome.log" 2>&1 &
    if ! wait_for_program $! 30 on_session_bus org.freedesktop.impl.portal.desktop.gnome; then
      echo "private_compositor: the portal's GNOME backend did not start; its last words:" >&2
      cat "$scratch/portal-gnome.log" >&2
      exit 1
    fi
    /usr/libexec/xdg-desktop-portal >"$scratch/portal.log" 2>&1 &
    if ! wait_for_program $! 30 on_session_bus org.freedesktop.portal.Desktop; then
      echo "private_compositor: the desktop portal did not start; its last words:" >&2
      cat "$scratch/portal.log" >&2
      exit 1
    fi
  }

  # mutter 51 (not 48) starts its Xwayland so that an X program's made-up input (XTEST) reaches
  # the desktop only once the user has allowed remote interaction in the portal's dialog, asked
  # anew for every X program; here the only such input is the tests'. The dialogs are answered as
  # the user would, and the first is asked for (by a made-up Shift key: xdotool's pointer moves
  # are warps, not XTEST) and answered before the command starts.
  allow_made_up_input() {
    # An Xwayland that cannot ask never does, and then nothing need watch the accessibility bus.
    [[ $(Xwayland -help 2>&1) == *-enable-ei-portal* ]] || return 0
    local answers="$scratch/remote-interaction.log"
    timeout 900 /usr/bin/python3 "$(dirname "$(realpath "$0")")/allow_remote_interaction.py" \
      2>&1 | tee "$answers" >&2 &
    local answerer=$! xwayland
    # The compositor runs under timeout, and its Xwayland under it.
    xwayland=$(pgrep -x -P "$(pgrep -d , -P "$compositor_pid")" Xwayland) || return 0
    grep -qzx -- -enable-ei-portal "/proc/$xwayland/cmdline" || return 0
    xdotool key shift
    if ! wait_for_program "$answerer" 30 grep -q allowed "$answers"; then
      echo "private_compositor: the remote interaction dialog was not answered" >&2
      exit 1
    fi
  }

  x_display() {
    local socket
    for socket in /tmp/.X11-unix/X*; do
      [[ -S $socket && :${socket#/tmp/.X11-unix/X} != "$screen_display" ]] &&
        echo ":${socket#/tmp/.X11-unix/X}" && return
    done
    return 1
  }

  [[ ${LUMIVAR_COMPOSITOR_ON_SCREEN:-} == 1 ]] && start_screen
  case $desktop in
    gnome) start_mutter ;;
    plasma) start_kwin ;;
    *) echo "private_compositor: no desktop $desktop" >&2 && exit 2 ;;
  esac
  compositor_pid=$!
  if ! wait_for_program "$compositor_pid" 60 test -S "$XDG_RUNTIME_DIR/$socket" ||
    ! wait_for_program "$compositor_pid" 60 x_display >/dev/null; then
    echo "private_compositor: no $desktop session started; its last words:" >&2
    cat "$LUMIVAR_COMPOSITOR_LOG" >&2
    exit 1
  fi
  DISPLAY=$(x_display)
  # mutter's Xwayland admits the clients that show its cookie, as mutter's children get it.
  auth=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
  [[ -f ${auth[0]} ]] && export XAUTHORITY=${auth[0]}
  export WAYLAND_DISPLAY=$socket DISPLAY XDG_SESSION_TYPE=wayland
  # As a login does: services the bus starts on demand (the portal's backends among them) see
  # the session's display and desktop.
  dbus-update-activation-environment WAYLAND_DISPLAY DISPLAY XAUTHORITY XDG_SESSION_TYPE \
    XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION
  if [[ $desktop == gnome ]]; then
    start_portal
    allow_made_up_input
  fi
  unset LUMIVAR_COMPOSITOR_SCRATCH LUMIVAR_PRIVATE_NAMESPACE
  status=0
  "$@" || status=$?
  exit "$status"
fi

# Nothing mounted here may reach the host's mounts; in a chroot, /tmp must be a mount of its own.
if ! mount --make-rprivate / 2>/dev/null; then
  if ! mountpoint -q /tmp || ! mount --make-rprivate /tmp; then
    echo "private_compositor: cannot keep this namespace's mounts private" >&2
    exit 1
  fi
fi
# shellcheck source=tests/desktop/private_tmp.sh
source "$(dirname "$(realpath "$0")")/private_tmp.sh"
mount_private_tmp

# shellcheck source=tests/desktop/private_session.sh
source "$(dirname "$(realpath "$0")")/private_session.sh"

export LUMIVAR_COMPOSITOR_SCRATCH=$scratch
run_session "$(realpath "$0")" "$desktop" "$@"
