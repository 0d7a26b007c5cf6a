#!/bin/bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Inside a new root of the plain apt variant (check_package.sh): runs the package's autopkgtests
# against the built package with autopkgtest's null server, which installs each test's
# dependencies from the suite into this root. Its summary is left in /check/autopkgtest; it always
# ends with status 0 so that the summary can be copied out.
set -uo pipefail

cd /check && mkdir -p build && tar -C build -xf sources.tar
export DEBIAN_FRONTEND=noninteractive
autopkgtest --output-dir=/check/autopkgtest /check/lumivar_*.deb build/lumivar-*/ -- null
echo "autopkgtest ended with status $?"
exit 0
