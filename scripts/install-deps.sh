#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian's packages, whatever the build, the tests and the window need and this
# machine lacks. Installs nothing when everything is already there.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config build-essential
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # window
  qt6-base-dev libgl-dev libxcb1-dev fonts-liberation
  # the window's accessibility switch, turned on through Qt's accessibility bridge on Qt 6.4
  qt6-base-private-dev
  # real-window tests, screenshots and the window's start-up benchmark; reading the selection
  xvfb xdotool x11-utils imagemagick libx11-dev libxdamage-dev xsel
  # packaging: install checks, the Debian package build and its checks, licence notices, and
  # the face the window is drawn with, found as fontconfig finds it
  desktop-file-utils appstream dpkg-dev file debhelper fakeroot lintian devscripts reuse fontconfig
  # the slow install check in a fresh Debian root
  mmdebstrap
  # accessibility test: the AT-SPI bus and its Python client; a window manager's close message
  at-spi2-core dbus python3-pyatspi python3-xlib
  # the window under a real window manager, asked to maximise it
  icewm wmctrl
  # alerts: the desktop's sound theme played through its sound server, and its sound settings
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop libglib2.0-dev gsettings-desktop-schemas
  # Wayland: Qt's platform plugin, and a headless compositor for the tests
  qt6-wayland weston
  # sound tests: a recorder of the sound server's output and its events, and a settings tool
  pulseaudio-utils libglib2.0-bin
  # GNOME and KDE Plasma sessions for the tests: their compositors (mutter, kwin with its Breeze
  # title bars) with Xwayland, and the GTK platform theme Qt loads under GNOME
  mutter xwayland kwin-wayland kwin-style-breeze qt6-gtk-platformtheme
  # the screen reader test: GNOME's screen reader, Orca, speaking through speech-dispatcher and
  # espeak-ng into ALSA's null device
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)

# sound tests: a private sound server of the machine's own kind, never one that would replace it
if [[ $(dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null) == "install ok installed" ]]; then
  packages+=(pipewire pipewire-pulse wireplumber)
else
  packages+=(pulseaudio)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if ((EUID != 0)); then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt run on the machine holds the lock for a while; wait for it rather than fail.
apt=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600)
# The package lists' lock takes no timeout option: try again a few times.
for attempt in 1 2 3 4 5 6; do
  "${apt[@]}" update -q && break
  ((attempt < 6)) || exit 1
  sleep 10
done
"${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
