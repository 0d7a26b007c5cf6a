#!/usr/bin/env bash
# Prints the window's figures on a private Xvfb display: F1 to result for two long texts, and the
# program's start-up next to a minimal Qt window's. Figures only; nothing passes or fails.
# Usage: bench_window.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
bench="$build/tests/window/bench"
work=$(mktemp -d)
source "$(dirname "$0")/../xvfb_session.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_xvfb "$work"
"$bench/f1_bench"
"$bench/startup_bench" 20 "$build/app/lumivar" "$bench/minimal_window" \
  "$bench/minimal_text_window" | tee "$work/startup"

median() { grep -F "$1:" "$work/startup" | sed 's/.*median \([0-9.]*\) ms.*/\1/'; }
for yardstick in minimal_window minimal_text_window; do
  awk -v program="$(median "$build/app/lumivar")" -v minimal="$(median "$bench/$yardstick")" \
    -v name="$yardstick" 'BEGIN { printf "start-up ratio, program to %s: %.2f\n", name, program / minimal }'
done
