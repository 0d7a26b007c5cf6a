#!/bin/sh
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: build_and_run.sh CMAKE CONSUMER_SOURCE BUILD_DIR LUMIVAR_SOURCE
set -eu
"$1" -S "$2" -B "$3" -G Ninja -DLUMIVAR_SOURCE_DIR="$4" >/dev/null
"$1" --build "$3" >/dev/null
"$3/consumer"
