#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the window's look tests under qt6ct's platform theme, set up as a user who wants a dark
# palette and a large font sets it with qt6ct: its "darker" colour scheme and a 14 pt face. The
# settings live in a private folder, removed afterwards; the user's own are never read or touched.
# Exits 77 (skipped) where qt6ct is not installed.
# Usage: under_qt6ct.sh WINDOW_TESTS QT_PLUGIN_DIR
set -euo pipefail
tests=${1:?usage: under_qt6ct.sh WINDOW_TESTS QT_PLUGIN_DIR}
plugins=${2:?usage: under_qt6ct.sh WINDOW_TESTS QT_PLUGIN_DIR}
scheme=/usr/share/qt6ct/colors/darker.conf
if [[ ! -e $plugins/platformthemes/libqt6ct.so || ! -e $scheme ]]; then
  echo "qt6ct is not installed: nothing to try"
  exit 77
fi

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir "$config/qt6ct"
cat >"$config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion

[Fonts]
general="Liberation Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
fixed="Liberation Mono,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF

# Every style at the theme's own font, each under the theme's own palette, and the check that the
# theme's look is in effect.
LUMIVAR_TEST_CONFIG_HOME=$config LUMIVAR_TEST_EXPECTED_LOOK="dark 14pt" \
  "$tests" -platformtheme qt6ct \
  --gtest_filter='DesktopLook.*:*/CaptionsTest.*/*_default:*/ContrastTest.*/*_desktop'
