#!/usr/bin/env bash
# Runs a command against a private Xvfb display and takes the server down afterwards.
# Xvfb picks a free display itself, so tests running side by side never share one.
# Usage: with_xvfb.sh COMMAND [ARG...]
set -euo pipefail

scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# The outer timeout bounds the server's life even if this script is killed before cleanup.
timeout 300 Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" \
  2>"$scratch/xvfb.log" &
xvfb_pid=$!

for _ in $(seq 100); do
  if grep -q . "$scratch/display" 2>/dev/null; then
    break
  fi
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    cat "$scratch/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.1
done
display_number=$(head -n 1 "$scratch/display")
if [[ -z "$display_number" ]]; then
  echo "Xvfb gave no display number" >&2
  exit 1
fi

export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb
"$@"
