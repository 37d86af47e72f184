#!/usr/bin/env bash
# Installs what is missing, builds, and starts the dictionary on its default store.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
if [ -x tools/make-default-store.sh ]; then
  ./tools/make-default-store.sh build/bin
fi
exec build/bin/nivra "$@"
