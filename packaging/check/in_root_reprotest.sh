#!/bin/bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Inside a new buildd root (check_package.sh): builds the binary packages twice with reprotest,
# the second time varied in every way reprotest can vary a build here, and compares them. Not
# varied: the file order (disorderfs needs FUSE, which the root lacks), the user (the root has
# one) and the host and domain names (a user namespace, which a container may not allow). The
# tests are left out: they do not change what is built.
set -euo pipefail

cd /check && mkdir -p build && tar -C build -xf sources.tar
source_dir=$(echo /check/build/lumivar-*)
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
apt-get -q -y build-dep --build-profiles=nocheck "$source_dir" >/dev/null
cd "$source_dir"
DEB_BUILD_OPTIONS=nocheck reprotest --min-cpus="$(nproc)" --vary=-fileordering,-user_group,-domain_host \
  --build-command='dpkg-buildpackage --build=binary --no-sign --build-profiles=nocheck' \
  . '../*.deb'
