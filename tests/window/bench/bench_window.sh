#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the window's figures on a private desktop (its own X display and session bus): what
# long texts cost the text box beside a bare Qt line edit, F1 to result for two long texts, the
# program's start-up next to minimal Qt windows', and what texts of 1 to 100 million characters
# cost the whole window, with and without a screen reader's accessibility bus. Figures only;
# nothing passes or fails.
# Usage: bench_window.sh BUILD_DIR [RUNS] [BOX_ROUNDS] [BOX_ROUNDS_AT_10M]
# LUMIVAR_WINDOW_BENCH picks the parts, from "box f1 startup long-texts" (all by default);
# LUMIVAR_LONG_TEXT_LENGTHS the lengths of the long-text part ("1000000 10000000 100000000").
# For instance, the long texts alone, without the slow 100 million:
#   LUMIVAR_WINDOW_BENCH=long-texts LUMIVAR_LONG_TEXT_LENGTHS="1000000 10000000" make bench-window
set -euo pipefail

parts=${LUMIVAR_WINDOW_BENCH:-box f1 startup long-texts}
others=()
for part in $parts; do
  case $part in
    box | f1 | startup) others+=("$part") ;;
    long-texts) ;;
    *) echo "bench_window: no part $part (box, f1, startup, long-texts)" >&2; exit 2 ;;
  esac
done
wanted() { [[ " $parts " == *" $1 "* ]]; }

# The long texts on a desktop of their own: a private desktop's X server lives at most 15
# minutes, which the other parts can fill on a loaded machine, and the long texts start and end
# accessibility buses of their own. A part that fails leaves the other to run.
if [[ -z ${LUMIVAR_PRIVATE_DESKTOP:-} ]]; then
  desktop="$(dirname "$0")/../../desktop/private_desktop.sh"
  status=0
  if ((${#others[@]} > 0)); then
    LUMIVAR_WINDOW_BENCH="${others[*]}" "$desktop" "$0" "$@" || status=$?
  fi
  if wanted long-texts; then
    LUMIVAR_WINDOW_BENCH=long-texts "$desktop" "$0" "$@" || status=$?
  fi
  exit "$status"
fi

build=$(realpath "$1")
runs=${2:-21}
bench="$build/tests/window/bench"
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if wanted box; then
  # Ten million characters in a Qt line edit take minutes a round: one round there.
  "$bench/box_bench" "${3:-3}" "${4:-1}" "$build/app/lumivar" "$bench/line_edit_window"
fi
if wanted f1; then
  "$bench/f1_bench"
fi
if wanted startup; then
  "$bench/startup_bench" "$runs" "$build/app/lumivar" "$bench/minimal_window" \
    "$bench/minimal_text_window" | tee "$work/startup"

  median() { grep -F "$1:" "$work/startup" | sed 's/.*: median \([0-9.]*\) ms.*/\1/'; }
  for yardstick in minimal_window minimal_text_window; do
    awk -v program="$(median "$build/app/lumivar")" -v minimal="$(median "$bench/$yardstick")" \
      -v name="$yardstick" 'BEGIN { printf "start-up ratio, program to %s: %.2f\n", name, program / minimal }'
  done
fi
if wanted long-texts; then
  read -ra lengths <<<"${LUMIVAR_LONG_TEXT_LENGTHS:-}"
  started=$SECONDS
  # Three rounds, one at 100 million characters, where a round takes most of a minute.
  "$bench/long_text_bench" "$build/app/lumivar" "$here/screen_reader_listener.py" \
    "$here/clipboard_owner.py" "$bench/engine_f1_bench" 3 1 "${lengths[@]}"
  echo
  echo "long texts: $((SECONDS - started)) s"
fi
