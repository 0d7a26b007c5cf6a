#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates the AppStream metadata of an installed tree as software centres read it: any finding
# fails, pedantic ones included, but for the exceptions below, each standing only for a missing
# fact or an older validator.
# Usage: metainfo_test.sh ROOT
set -uo pipefail

exceptions=(
  # The project has no homepage to name, and AppStream 1.0 asks every component for one.
  'url-homepage-missing$'
  # AppStream before 1.0 (Debian 12) does not know the developer tag, which 1.0 asks for.
  'unknown-tag developer$'
)

output=$(appstreamcli validate-tree --no-net --pedantic "$1" 2>&1)
status=$?
echo "$output"
# 3: the validator found something, which the findings below tell.
if ((status != 0 && status != 3)); then
  echo "appstreamcli failed with status $status" >&2
  exit 1
fi
findings=$(grep -E '^ *[EWIP]: ' <<<"$output" | grep -vE "$(IFS='|'; echo "${exceptions[*]}")")
if [[ -n $findings ]]; then
  echo "findings beyond the known exceptions:" >&2
  echo "$findings" >&2
  exit 1
fi
