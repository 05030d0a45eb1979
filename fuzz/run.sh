#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each over its seed corpus
# in fuzz/corpus for a bounded time (default 60 s each, two at a time).
# A crash, a leak, a sanitizer report or a hang (over 20 s on one input)
# fails the run; the input that caused it is left in the output directory.
# Usage: fuzz/run.sh [SECONDS]   (build in $FUZZ_BUILD, default build-fuzz)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${FUZZ_BUILD:-$here/build-fuzz}
out=${FUZZ_OUT:-$build/fuzz-findings}

"$here/scripts/deps.sh" --fuzz
CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABELOR_FUZZ=ON \
  -DTABELOR_TESTS=OFF -DTABELOR_BENCH=OFF -DTABELOR_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_targets

mkdir -p "$out"
run_one() {
  local name=$1 corpus
  corpus=$(mktemp -d)
  cp "$here/fuzz/corpus/$name/"* "$corpus/"
  local dict=()
  [ -f "$here/fuzz/$name.dict" ] && dict=(-dict="$here/fuzz/$name.dict")
  if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 "${dict[@]}" \
      -print_final_stats=1 -artifact_prefix="$out/$name-" "$corpus" >"$out/$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/$name.log" | cut -d' ' -f2) runs, nothing found"
    rm -rf "$corpus"
  else
    echo "fuzz_$name: FAILED (log: $out/$name.log, input: $(ls "$out/$name-"* 2>/dev/null | head -1))"
    tail -40 "$out/$name.log"
    rm -rf "$corpus"
    return 1
  fi
}

status=0
pids=()
names=()
for name in script font pictures program; do
  run_one "$name" &
  pids+=($!)
  names+=("$name")
  # Two at a time: a CI machine may have two cores.
  if [ ${#pids[@]} -eq 2 ]; then
    for p in "${pids[@]}"; do wait "$p" || status=1; done
    pids=()
  fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
