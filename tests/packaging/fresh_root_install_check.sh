#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, upgrades, removes and purges the package in a brand-new root of this machine's own
# Debian release (the one the package was built on and for), the way a user's apt would, and
# opens the installed program's window there (install_cycle_in_root.sh does the steps). The root
# is made with mmdebstrap from this machine's apt sources and cached as a tarball in /tmp; each
# run unpacks a fresh copy, works in it inside private mount and process namespaces, and removes
# it afterwards. Needs root.
# Usage: fresh_root_install_check.sh DEB
set -euo pipefail

deb=$(realpath "$1")
scripts=$(cd "$(dirname "$0")" && pwd)
((EUID == 0)) || {
  echo "run as root: mmdebstrap, chroot and mount namespaces need it" >&2
  exit 2
}
# This machine's Debian mirrors where it names them (deb822 files), mmdebstrap's default
# otherwise. The release is the suite they name first: unstable's os-release names the next
# release's codename, and mmdebstrap sets a root up by the suite's name.
sources=()
for file in /etc/apt/sources.list.d/*.sources; do
  [[ -f $file ]] && grep -q '^URIs:.*debian' "$file" && sources+=("$file")
done
suite=$(awk '/^Suites:/ {print $2; exit}' "${sources[@]}" /dev/null)
[[ -n $suite ]] || suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
tarball=/tmp/lumivar-install-root-$suite.tar

if [[ ! -s $tarball ]]; then
  echo "making a fresh Debian $suite root (cached in $tarball)"
  # this machine's apt's leave to use a mirror older than its Release file's validity
  aptopt=()
  eval "$(apt-config shell valid_until Acquire::Check-Valid-Until)"
  [[ ${valid_until:-} == false ]] && aptopt=(--aptopt='Acquire::Check-Valid-Until "false"')
  if ! mmdebstrap --variant=apt --format=tar "${aptopt[@]}" "$suite" "$tarball.part" \
    "${sources[@]}" \
    >/tmp/lumivar-mmdebstrap.log 2>&1; then
    tail -n 20 /tmp/lumivar-mmdebstrap.log >&2
    rm -f "$tarball.part"
    exit 1
  fi
  mv "$tarball.part" "$tarball"
fi

work=$(mktemp -d /tmp/lumivar-install-root.XXXXXX)
trap 'rm -rf --one-file-system "$work"' EXIT
root=$work/root
mkdir "$root"
tar -C "$root" -xf "$tarball"
cp /etc/resolv.conf "$root/etc/"

# The checks, the package, and the same package under a higher version for the upgrade.
checks=/var/tmp/lumivar-checks
mkdir -p "$root$checks/packaging" "$root$checks/desktop"
cp "$scripts"/{install_cycle_in_root,open_window_test}.sh "$root$checks/packaging/"
cp "$scripts"/../desktop/*.sh "$root$checks/desktop/"
cp "$deb" "$root$checks/lumivar.deb"
dpkg-deb --raw-extract "$deb" "$work/upgrade"
sed -i 's/^Version: .*/&+upgrade1/' "$work/upgrade/DEBIAN/control"
dpkg-deb --root-owner-group --build "$work/upgrade" "$root$checks/lumivar-upgrade.deb" >/dev/null

# Private /tmp, /dev/shm and process tree: everything started in the root ends with it. Nothing
# mounted there may reach the host's mounts. unshare's own way fails in a chroot, whose root is no
# mount point, so the mounts are made private inside; there /tmp must be a mount of its own.
unshare --mount --propagation unchanged --pid --fork bash -c '
  root=$1 checks=$2
  if ! mount --make-rprivate / 2>/dev/null; then
    if ! mountpoint -q /tmp || ! mount --make-rprivate /tmp; then
      echo "cannot keep the mounts private" >&2
      exit 1
    fi
  fi
  mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" &&
    mount -t tmpfs tmpfs "$root/tmp" && mount -t tmpfs tmpfs "$root/dev/shm" &&
    mount -t sysfs sysfs "$root/sys" &&
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
      bash "$checks/packaging/install_cycle_in_root.sh" "$checks"' bash "$root" "$checks"
echo "fresh root: install, upgrade, remove and purge passed"
