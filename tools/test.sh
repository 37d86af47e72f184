#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test headless under CTest.
# Once that passes, the standing checks: the whole suite again in a build
# with AddressSanitizer and UndefinedBehaviorSanitizer (tools/sanitize.sh),
# then a minute of each fuzz target (tools/fuzz.sh). Each stage says how
# long it took.
set -euo pipefail
cd "$(dirname "$0")/.."

# stage <name> <command...>: runs the command and says how long it took.
stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

stage "build" ./tools/build.sh
export QT_QPA_PLATFORM=offscreen
stage "suite" ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600

stage "sanitized build and suite" ./tools/sanitize.sh
stage "fuzzing" ./tools/fuzz.sh 60
