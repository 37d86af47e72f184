#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless under CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
