#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds what running needs (the program, the
# converter, the fonts, the help pages and the default store; no tests or
# benchmarks), and starts the dictionary on its default store.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh nivra nivra-krutidev nivra-store nivra_fonts nivra_help nivra-default-store
./tools/make-default-store.sh build/bin
exec build/bin/nivra "$@"
