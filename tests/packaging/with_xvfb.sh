#!/usr/bin/env bash
# Runs a command against a private Xvfb display and takes the server down afterwards.
# Usage: with_xvfb.sh COMMAND [ARG...]
set -euo pipefail

source "$(dirname "$0")/../window/xvfb_session.sh"

scratch=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$scratch"' EXIT
start_xvfb "$scratch"
"$@"
