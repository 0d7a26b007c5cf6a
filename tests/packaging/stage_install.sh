#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh staging prefix, as a distribution's packaging would.
# Usage: stage_install.sh BUILD_DIR STAGE_DIR
set -euo pipefail
rm -rf "$2"
cmake --install "$1" --prefix "$2/usr"
