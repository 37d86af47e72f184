#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the current X display under the openbox window manager,
# started first and stopped after.
set -euo pipefail
source "$(dirname "$0")/e2e_session.sh"
start_window_manager
trap 'kill $wm 2>/dev/null || true' EXIT
"$@"
