#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian's packages, whatever this machine lacks to build and run the program
# (`run`), or to build it and run every test and packaging check as well (`test`), or the Debian
# package's build dependencies as debian/control lists them, for `make package` (`deb`), or
# Debian's own package checks that `make check-package` runs (`package`). Installs nothing when
# everything is already there. It never removes, replaces or downgrades an installed
# package: apt is asked first, and if it would remove any, nothing is changed.
# Usage: install-deps.sh run|test|deb|package
set -euo pipefail

kind=${1:?usage: install-deps.sh run|test|deb|package}
project=$(cd "$(dirname "$0")/.." && pwd)

run_packages=(
  # build
  cmake ninja-build g++ pkgconf
  # the window: Qt, the X11 headers its frame hints use, the face it is drawn with
  qt6-base-dev libgl-dev libx11-dev libxcb1-dev fonts-liberation
  # the window's accessibility switch, turned on through Qt's accessibility bridge on Qt 6.4
  qt6-base-private-dev
  # Wayland: Qt's platform plugin
  qt6-wayland
  # alerts: the desktop's sound theme played through its sound server, and its sound settings
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop libglib2.0-dev gsettings-desktop-schemas
)

test_packages=(
  # the sanitized build and the fuzzers; the Debian package build checks for build-essential
  clang libclang-rt-dev build-essential
  # llvm-symbolizer: the sanitizers name a leak's functions with it, and the leak suppressions
  # match those names
  llvm
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # real-window tests, screenshots and the window's start-up benchmark; reading the selection;
  # keys pressed through XTEST alone, for the screen reader test
  xvfb xdotool x11-utils imagemagick libxdamage-dev xsel libxtst6
  # packaging: install checks, the Debian package build and its checks, licence notices, the
  # face the window is drawn with, found as fontconfig finds it, and the package's build-time
  # tests' face with Arabic and Hebrew letters
  desktop-file-utils appstream dpkg-dev file debhelper fakeroot lintian devscripts reuse fontconfig
  fonts-dejavu-core
  # accessibility test: the AT-SPI bus and its Python client; a window manager's close message
  at-spi2-core dbus python3-pyatspi python3-xlib
  # the long-text window benchmark's clipboard owner, a GTK application
  python3-gi gir1.2-gtk-3.0
  # the window under a real window manager, asked to maximise it
  icewm wmctrl
  # a headless Wayland compositor
  weston
  # sound tests: a recorder of the sound server's output and its events, and a settings tool
  pulseaudio-utils libglib2.0-bin
  # GNOME and KDE Plasma sessions for the tests: their compositors (mutter, kwin with its Breeze
  # title bars) with Xwayland, Plasma's icons (its boxes' icons are drawn from them), the GTK
  # platform theme Qt loads under GNOME, and the desktop portal with its GNOME backend that every
  # GNOME login runs (Qt reads the title bar's buttons from it)
  mutter xwayland kwin-wayland kwin-style-breeze breeze-icon-theme qt6-gtk-platformtheme
  xdg-desktop-portal xdg-desktop-portal-gnome
  # their private mounts: unstable's minimal root has no mount any more
  mount
  # the screen reader test: GNOME's screen reader, Orca, speaking through speech-dispatcher and
  # espeak-ng into ALSA's null device
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  # the screen reader test from a German contributor's environment: the locale sources it
  # generates a German locale from, in the build tree
  locales
)

# Debian's own checks of the package, in brand-new roots of a Debian release (the tools that run
# inside them are installed there): the roots, the install, upgrade and purge check with the
# repository it takes a previous build from, and the sources' list
package_packages=(mmdebstrap piuparts apt-utils git)

# The looks users give Qt programs, tried by the tests where the release builds them for Qt 6
# (older releases build some for Qt 5 alone, which the program's Qt cannot load):
look_packages=(
  # Plasma's widget style and platform theme, which a Plasma login gives every Qt program, and
  # Qt's SVG icon plugin, which draws its Breeze icons (Plasma depends on it where it is a
  # package of its own): Plasma 6 on
  kde-style-breeze plasma-integration qt6-svg-plugins
  # the styles and the platform theme users add themselves: Adwaita, to match GNOME; qt6ct, to
  # set the look outside Plasma; Kvantum's themable style
  adwaita-qt6 qt6ct qt-style-kvantum
)

installed() {
  [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]
}

# Read whole, not piped into grep -q: with pipefail, apt-cache's long answer for a package with
# many dependencies dies of the closed pipe and reads as "no".
built_for_qt6() { [[ $(apt-cache depends "$1" 2>/dev/null) == *"Depends: libqt6"* ]]; }

# Adds the looks' packages this release builds for Qt 6 and that are missing; the package lists
# must be there to tell.
add_qt6_looks() {
  local package
  [[ $kind == test ]] || return 0
  for package in "${look_packages[@]}"; do
    [[ " ${missing[*]} " == *" $package "* ]] && continue
    installed "$package" && continue
    built_for_qt6 "$package" && missing+=("$package")
  done
  return 0
}

# The sound tests start a private server of the kind the machine already runs, so that installing
# them never swaps PipeWire's PulseAudio service for PulseAudio or back: the two conflict.
sound_server_packages() {
  if installed pipewire-pulse; then
    echo pipewire pipewire-pulse wireplumber
  else
    echo pulseaudio
  fi
}

# The package's build dependencies are met when dpkg's own check says so (dpkg-dev brings it).
package_build_deps_met() {
  command -v dpkg-checkbuilddeps >/dev/null &&
    dpkg-checkbuilddeps "$project/debian/control" 2>/dev/null
}

case $kind in
  run) packages=("${run_packages[@]}") ;;
  deb) packages=() ;;
  package) packages=("${package_packages[@]}") ;;
  test) read -ra sound_server <<<"$(sound_server_packages)"
        packages=("${run_packages[@]}" "${test_packages[@]}" "${sound_server[@]}") ;;
  *) echo "usage: install-deps.sh run|test|deb|package" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
add_qt6_looks
if [[ $kind == deb ]]; then
  package_build_deps_met && exit 0
elif ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if ((EUID != 0)); then
  sudo=(sudo)
fi
# Through env, since sudo's env_reset drops exported variables before they reach apt.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
options=(-y -q --no-install-recommends)

# Another apt run on the machine may hold the package lists' lock, which takes no timeout option,
# or be half-way through its installs, when a simulation sees broken dependencies: try again.
retry() {
  local attempt
  for attempt in $(seq 30); do
    "$@" && return 0
    ((attempt < 30)) && sleep 10
  done
  return 1
}
retry "${apt[@]}" update -q
add_qt6_looks  # a new root has had no package lists until now
if [[ $kind == deb ]]; then
  # apt reads the build dependencies from the source tree's debian/control, and adds
  # build-essential (and with it dpkg-dev, which builds the package).
  request=(build-dep "$project/")
  wanted="the build dependencies in debian/control"
else
  request=(install "${missing[@]}")
  wanted=${missing[*]}
fi

# What apt would do, before it does anything.
simulate() { simulation=$(apt-get -s "${options[@]}" "${request[@]}" 2>&1); }
retry simulate || {
  echo "$simulation" >&2
  echo "install-deps: apt cannot install $wanted; nothing was changed" >&2
  exit 1
}
mapfile -t removed < <(awk '$1 == "Remv" {print $2}' <<<"$simulation")
if ((${#removed[@]} > 0)); then
  mapfile -t new < <(awk '$1 == "Inst" {print $2}' <<<"$simulation")
  echo "install-deps: installing $wanted would remove ${removed[*]}; nothing was changed." >&2
  # Which package to come conflicts with each, or which it conflicts with; one apt-cache call.
  apt-cache show --no-all-versions "${new[@]}" "${removed[@]}" 2>/dev/null \
    | awk -v new="${new[*]}" -v removed="${removed[*]}" '
        BEGIN { split(new, n, " "); for (i in n) coming[n[i]] = 1
                split(removed, r, " "); for (i in r) going[r[i]] = 1 }
        /^Package:/ { name = $2 }
        /^(Conflicts|Breaks):/ {
          count = split(substr($0, index($0, ":") + 1), items, ",")
          for (i = 1; i <= count; i++) {
            split(items[i], words, " ")
            if (name in coming && words[1] in going)
              why[words[1]] = why[words[1]] "; " name " conflicts with it"
            if (name in going && words[1] in coming)
              why[name] = why[name] "; it conflicts with " words[1]
          }
        }
        END {
          for (p in going)
            print "  " p ": " (p in why ? substr(why[p], 3) : "it depends on one that would go")
        }' >&2
  exit 1
fi

echo "Installing: $wanted"
# Should the machine have changed since the simulation, apt stops rather than remove anything.
"${apt[@]}" "${options[@]}" --no-remove "${request[@]}"
