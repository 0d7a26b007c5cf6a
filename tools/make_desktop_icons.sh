#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the desktop icon's PNG sizes from its SVG master. Run after editing the SVG and commit
# the PNGs with it; the build itself only copies them.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail

icons="$(dirname "$0")/../packaging/icons"
for size in 16 32 48; do
  rsvg-convert --width "$size" --height "$size" "$icons/lumivar.svg" --output "$icons/lumivar-$size.png"
done
