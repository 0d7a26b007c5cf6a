#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs inside a fresh Debian root (fresh_root_install_check.sh makes it): installs the package
# with apt, opens the installed program under Xvfb, upgrades the package, removes and purges it,
# and checks that no file of it is left and that the root is back to what it was.
# Usage: install_cycle_in_root.sh CHECK_DIR
#   CHECK_DIR holds lumivar.deb, lumivar-upgrade.deb (the same files under a higher version),
#   and the packaging/ and desktop/ test scripts.
set -euo pipefail

checks=$1
export DEBIAN_FRONTEND=noninteractive
step() { echo "== $*"; }

# apt-get ARG...: shows apt's lines about lumivar and its summary, or all of its output if it fails.
apt_get() {
  if ! apt-get -q -y -o Dpkg::Use-Pty=0 "$@" >"$checks/apt.log" 2>&1; then
    cat "$checks/apt.log" >&2
    return 1
  fi
  grep -E '^(Unpacking|Setting up|Removing) lumivar|newly installed' "$checks/apt.log" || true
}

# Every file and directory of the root, less what apt, dpkg and the system change as they run.
snapshot() {
  find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
    -o -path "$checks" -o -path /var/lib/apt -o -path /var/cache -o -path /var/lib/dpkg \
    -o -path /var/log -o -path /var/lib/systemd \) -prune -o -print | sort
}

installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | sort; }

step "the root before installing"
apt_get update
snapshot >"$checks/files-before"
installed_packages >"$checks/packages-before"
echo "$(wc -l <"$checks/packages-before") packages, $(wc -l <"$checks/files-before") files"

step "install the package with apt: it must pull in everything it needs"
apt_get install --no-install-recommends "$checks/lumivar.deb"
dpkg-query -W lumivar
dpkg-query -L lumivar | grep -vx '/\.' | sort >"$checks/our-paths"
# Every library the program and the Qt platform plugins it may open link to is there. Qt's
# Wayland plugin is libqwayland-generic.so up to Qt 6.10 and libqwayland.so from 6.11.
shopt -s nullglob
for pattern in 'libqxcb.so' 'libqwayland*.so'; do
  found=(/usr/lib/*/qt6/plugins/platforms/$pattern)
  ((${#found[@]} > 0)) || {
    echo "no platform plugin $pattern" >&2
    exit 1
  }
  plugins+=("${found[@]}")
done
shopt -u nullglob
if ldd /usr/bin/lumivar "${plugins[@]}" | grep 'not found'; then
  echo "a library is missing" >&2
  exit 1
fi
echo "no library missing for lumivar and ${plugins[*]##*/}"

step "an X server and a session bus to look at the window (not ours; removed at the end)"
apt_get install --no-install-recommends xvfb xdotool dbus-daemon
open_window() {
  "$checks/desktop/private_desktop.sh" "$checks/packaging/open_window_test.sh" /usr/bin/lumivar
}
open_window

step "upgrade to a higher version"
apt_get install --no-install-recommends "$checks/lumivar-upgrade.deb"
dpkg-query -W lumivar
open_window

step "remove"
apt_get remove lumivar
[[ ! -e /usr/bin/lumivar ]] || {
  echo "/usr/bin/lumivar is still there after removal" >&2
  exit 1
}

step "purge"
# apt knows a package installed from a file only while dpkg does, and a package without
# configuration files is forgotten on removal; so the purge goes through dpkg.
dpkg-query -W -f='after removal: ${db:Status-Abbrev}\n' lumivar 2>/dev/null ||
  echo "after removal: dpkg no longer knows lumivar"
dpkg --purge lumivar
if dpkg-query -W -f='${db:Status-Abbrev}\n' lumivar 2>/dev/null | grep -qv '^un'; then
  echo "dpkg still knows lumivar after purge" >&2
  exit 1
fi
left=()
while IFS= read -r path; do
  [[ -e "$path" || -L "$path" ]] || continue
  # A directory shared with other packages (/usr/share/man/man1, ...) stays for them.
  [[ -d "$path" && ! -L "$path" ]] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  left+=("$path")
done <"$checks/our-paths"
mapfile -t -O "${#left[@]}" left < <(find / -xdev -path /proc -prune -o -path "$checks" -prune \
  -o -iname '*lumivar*' -print)
if ((${#left[@]} > 0)); then
  printf 'left behind: %s\n' "${left[@]}" >&2
  exit 1
fi
echo "none of the $(wc -l <"$checks/our-paths") paths of the package is left"

step "remove the X server and every package the install pulled in"
apt_get purge --autoremove xvfb xdotool dbus-daemon
# apt keeps an automatically installed package that a package of the root recommends, and what it
# depends on (unstable's libc6 recommends libidn2-0, which its minimal root lacks): apt's choice
# for the root's own packages, so long as apt finds nothing more to remove.
mapfile -t kept < <(comm -13 <(awk '{print $2}' "$checks/packages-before") \
  <(installed_packages | awk '{print $2}'))
for package in "${kept[@]}"; do
  [[ $(apt-mark showauto "$package") == "$package" ]] || {
    echo "$package is left installed, and not as a dependency" >&2
    exit 1
  }
done
if apt-get -s autoremove | grep '^Remv'; then
  echo "apt would still remove these" >&2
  exit 1
fi
((${#kept[@]} == 0)) || echo "kept by apt for the root's own packages: ${kept[*]}"
installed_packages | awk 'NR == FNR {kept[$1]; next} !($2 in kept)' \
  <(printf '%s\n' "${kept[@]}") - >"$checks/packages-after"
# the kept packages' paths are left out on both sides
:>"$checks/kept-paths"
((${#kept[@]} == 0)) || dpkg-query -L "${kept[@]}" >"$checks/kept-paths"
without_kept() { grep -vxF -f "$checks/kept-paths" "$1" || true; }
snapshot >"$checks/files-after"
if ! diff "$checks/packages-before" "$checks/packages-after"; then
  echo "the installed packages differ from before" >&2
  exit 1
fi
if ! diff <(without_kept "$checks/files-before") <(without_kept "$checks/files-after"); then
  echo "files differ from the root before the install" >&2
  exit 1
fi
echo "the root holds the same $(wc -l <"$checks/packages-after") packages and" \
  "$(without_kept "$checks/files-after" | wc -l) files as before"
