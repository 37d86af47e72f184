#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the default word store Divev.mdb in the program folder (default
# build/bin) from Debian's English-Hindi FreeDict data, keyed with the store
# password the program uses. Does nothing when a store is there already: an
# existing store, with the user's own words in it, is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."

folder="${1:-build/bin}"
if [ -e "$folder/Divev.mdb" ]; then
  exit 0
fi
tool="$(dirname "$folder")/tools/nivra-default-store"
if [ ! -x "$tool" ]; then
  echo "make-default-store: $tool is missing; build first (tools/build.sh)" >&2
  exit 1
fi
exec "$tool" "$folder"
