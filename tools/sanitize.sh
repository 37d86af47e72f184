#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The checked build in build-sanitize/: clang 14 with AddressSanitizer and
# UndefinedBehaviorSanitizer, the libFuzzer targets built beside the tests.
#
#   tools/sanitize.sh                   build everything, run the whole CTest suite in it
#   tools/sanitize.sh build [target...] configure and build only (the given targets)
#
# Leaks are reported too; tools/lsan.supp lists the library memory that is
# not ours to free.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-sanitize
./tools/install-deps.sh
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer

# -O1 -g1 keeps the build short and the stacks readable. Assertions stay on.
cmake -S . -B "$dir" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=lld" \
  -DNIVRA_SANITIZE=ON -DNIVRA_FUZZ=ON -DNIVRA_BUILD_BENCH=OFF >/dev/null

if [ "${1:-}" = build ]; then
  shift
  targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
  exit 0
fi

start=$SECONDS
cmake --build "$dir" --parallel "$(nproc)"
echo "== sanitized build: $((SECONDS - start)) s"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:print_summary=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Tests labelled no-sanitize cannot run under the sanitizers; the label
# says why where it is set.
start=$SECONDS
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 600 \
  --label-exclude no-sanitize
echo "== sanitized suite: $((SECONDS - start)) s"
