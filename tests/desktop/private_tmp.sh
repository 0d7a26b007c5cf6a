# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by a runner in a mount namespace of its own. mount_private_tmp gives the namespace a
# /tmp whose X sockets and lock files are its own, so an X server there takes the first free
# display number as if none ran, while every other entry of the host's /tmp (a checkout or a
# build directory among them) stays where it was, the same files, written through to the host.
# Entries the host adds to its /tmp later are not seen.

# The X server's own entries: its sockets' folder and its displays' lock files.
x_server_entry() { [[ $1 == .X11-unix || $1 =~ ^\.X[0-9]+-lock$ ]]; }

# bind_host_entry HOST_TMP NAME: the host's entry NAME, seen through HOST_TMP, at /tmp/NAME.
# Other programs' scratch files come and go meanwhile: one that went is left out.
bind_host_entry() {
  local entry=$1/$2 target=/tmp/$2 link failure
  if [[ -L $entry ]]; then
    link=$(readlink -- "$entry") || return 0
    ln -s -- "$link" "$target"
    return 0
  fi
  if [[ -d $entry ]]; then mkdir -- "$target"; else : >"$target"; fi
  # Not canonicalized: the descriptor's path now names the new /tmp. Recursive, so that mounts
  # beneath an entry come along, as a user namespace requires.
  failure=$(mount --rbind --no-canonicalize -- "$entry" "$target" 2>&1) && return 0
  if [[ -e $entry || -L $entry ]]; then
    echo "private /tmp: $failure" >&2
    return 1
  fi
  # Only the empty stand-in goes, never anything beneath it.
  rmdir -- "$target" 2>/dev/null || rm -f -- "$target"
}

mount_private_tmp() {
  local host entry
  # The host's /tmp stays reachable through this descriptor once the new one covers it.
  exec {host}</tmp
  mount -t tmpfs -o mode=1777 tmpfs /tmp
  mkdir -m 1777 /tmp/.X11-unix
  shopt -s dotglob nullglob
  for entry in "/proc/self/fd/$host"/*; do
    x_server_entry "${entry##*/}" || bind_host_entry "/proc/self/fd/$host" "${entry##*/}"
  done
  shopt -u dotglob nullglob
  exec {host}<&-
}
