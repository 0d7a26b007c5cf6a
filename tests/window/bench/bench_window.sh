#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the window's figures on a private desktop (its own X display and session bus): what
# long texts cost the text box beside a bare Qt line edit, F1 to result for two long texts, and
# the program's start-up next to minimal Qt windows'. Figures only; nothing passes or fails.
# Usage: bench_window.sh BUILD_DIR [RUNS] [BOX_ROUNDS] [BOX_ROUNDS_AT_10M]
set -euo pipefail

if [[ -z ${LUMIVAR_PRIVATE_DESKTOP:-} ]]; then
  exec "$(dirname "$0")/../../desktop/private_desktop.sh" "$0" "$@"
fi

build=$(realpath "$1")
runs=${2:-21}
bench="$build/tests/window/bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Ten million characters in a Qt line edit take minutes a round: one round there.
"$bench/box_bench" "${3:-3}" "${4:-1}" "$build/app/lumivar" "$bench/line_edit_window"
"$bench/f1_bench"
"$bench/startup_bench" "$runs" "$build/app/lumivar" "$bench/minimal_window" \
  "$bench/minimal_text_window" | tee "$work/startup"

median() { grep -F "$1:" "$work/startup" | sed 's/.*: median \([0-9.]*\) ms.*/\1/'; }
for yardstick in minimal_window minimal_text_window; do
  awk -v program="$(median "$build/app/lumivar")" -v minimal="$(median "$bench/$yardstick")" \
    -v name="$yardstick" 'BEGIN { printf "start-up ratio, program to %s: %.2f\n", name, program / minimal }'
done
