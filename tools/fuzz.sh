#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every libFuzzer target for a while, two at a time (one a core), each
# from a fresh copy of its checked-in seeds: the seeds are never written.
#
#   tools/fuzz.sh [seconds]      seconds a target, 60 unless given
#
# Targets are built into build-sanitize/ (tools/sanitize.sh); each run keeps
# its corpus, log and any crashing input in build-sanitize/fuzz-runs/<target>/.
# A crash, leak, sanitizer report or hang fails the script, which then prints
# the end of that target's log with the path of the input that shows it and
# the command that replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${NIVRA_FUZZ_JOBS:-2}
dir=build-sanitize
runs=$dir/fuzz-runs

./tools/sanitize.sh build nivra_fuzzers

export QT_QPA_PLATFORM=offscreen
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
# A smaller quarantine than the default 256 MB: freed memory is still held
# far longer than one input lives, and long runs stay well under the limit.
export ASAN_OPTIONS=abort_on_error=0:print_summary=1:quarantine_size_mb=64
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

rm -rf "$runs"
mkdir -p "$runs"

# fuzz <target> <seed folder>: one timed run; its exit code goes to status.
fuzz() {
  local name=$1 seeds=$2 work=$runs/$1
  mkdir -p "$work/corpus"
  echo 1 >"$work/status"
  cp "$seeds"/* "$work/corpus/"
  set +e
  "$dir/fuzz/$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$PWD/$work/" "$work/corpus" >"$work/log" 2>&1
  echo $? >"$work/status"
}

names=()
while read -r name seeds; do
  [ -n "$name" ] || continue
  names+=("$name")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  echo "fuzzing $name for ${seconds}s"
  fuzz "$name" "$seeds" &
done <"$dir/fuzz/corpora.txt"
wait

failed=0
for name in "${names[@]}"; do
  work=$runs/$name
  status=$(cat "$work/status")
  # The closing line: "#<runs> DONE cov: <edges> ft: <features> corp: <files>/<size> ..."
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/log" | tail -n 1 || true)
  files=$(find "$work/corpus" -type f | wc -l)
  if [ "$status" -eq 0 ]; then
    echo "$name: ok; ${done_line:-no closing line}; corpus $files files"
  else
    failed=1
    echo "$name: FAILED (exit $status); log $work/log"
    tail -n 60 "$work/log"
    for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
      [ -e "$input" ] || continue
      echo "$name: failing input $input"
      echo "$name: replay with: $dir/fuzz/$name $input"
    done
  fi
done
exit "$failed"
