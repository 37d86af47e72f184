#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints how the program's start fares on each damaged or odd word store of
# the variant suite: the totals (tried, clean refusal, opened, changed a file,
# unnamed refusal, read wrong, hung, crashed) and one line per variant.
#
#   tools/store-variants.sh <build-folder> [<child-program>]
#
# The stores are made by <build-folder>/tests/test_store_variants; the start
# is that of <build-folder>/tests/store_variant_child unless another build's
# child program is named, so an older program can be tried on the same stores.
# NIVRA_VARIANT_JOBS sets how many starts run at once (3 unless set).
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 <build-folder> [<child-program>]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
child=${2:-$build/tests/store_variant_child}
harness=$build/tests/test_store_variants
for f in "$harness" "$child"; do
  if [ ! -x "$f" ]; then
    echo "$f is missing: build the targets test_store_variants and store_variant_child first" >&2
    exit 2
  fi
done
child=$(cd "$(dirname "$child")" && pwd)/$(basename "$child")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config" "$scratch/runtime"
chmod 700 "$scratch/runtime"

# The suite's own checks are not run here: the table is the whole output.
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
  NIVRA_PROGRAM_DIR="${NIVRA_PROGRAM_DIR:-$build/bin}" \
  NIVRA_VARIANT_REPORT=1 NIVRA_VARIANT_CHILD="$child" \
  "$harness" -o /dev/null,txt
