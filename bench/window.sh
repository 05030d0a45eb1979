#!/usr/bin/env bash
# Measures the real window under Xvfb, side by side with gperiodic (Debian's
# GTK periodic table): time from start to the first mapped window (median of
# RUNS starts each, taken in turn), CPU used while idle over 10 s, and peak
# memory (VmHWM); then, with tabelor_bench in the same display, how long the
# window takes to present a changed picture and how long a page turn of the
# card lasts.
# Usage: bench/window.sh [BUILD_DIR]   (default: build; RUNS=5, SHOT=FILE.png)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
runs=${RUNS:-5}
"$here/scripts/deps.sh" --bench
if [ ! -x "$build/tabelor" ] || [ ! -x "$build/tabelor_bench" ]; then
  cmake -S "$here" -B "$build" >/dev/null
  cmake --build "$build" -j"$(nproc)" --target tabelor tabelor_bench
fi

n=90
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
display=:$n
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=""
took=0
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Starts a program and polls every few milliseconds until its window (by
# name) is mapped; leaves its pid in $pid and the milliseconds taken in $took.
start_and_wait() {
  local name=$1
  shift
  local start mapped
  start=$(date +%s%N)
  DISPLAY=$display "$@" >/dev/null 2>&1 &
  pid=$!
  until DISPLAY=$display xwininfo -name "$name" 2>/dev/null | grep -q 'IsViewable'; do sleep 0.005; done
  mapped=$(date +%s%N)
  took=$(((mapped - start) / 1000000))
}

stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  # Until the window is gone, so that the next start is not seen early.
  while DISPLAY=$display xwininfo -name "$1" >/dev/null 2>&1; do sleep 0.01; done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Idle CPU (% of one core over 10 s, after 2 s to settle) and peak RSS (MiB).
idle_and_memory() {
  local hz t0 t1 s0 s1
  hz=$(getconf CLK_TCK)
  sleep 2
  t0=$(ticks "$pid"); s0=$(date +%s%N)
  sleep 10
  t1=$(ticks "$pid"); s1=$(date +%s%N)
  awk -v t=$((t1 - t0)) -v hz="$hz" -v ns=$((s1 - s0)) 'BEGIN { printf "%.2f", 100 * (t / hz) / (ns / 1e9) }'
  echo -n " "
  awk '/VmHWM/ { printf "%.1f\n", $2 / 1024 }' "/proc/$pid/status"
}

cd "$build/data"
ours=()
theirs=()
for _ in $(seq "$runs"); do
  start_and_wait Tabelor ../tabelor
  ours+=("$took")
  stop Tabelor
  start_and_wait GPeriodic gperiodic
  theirs+=("$took")
  stop GPeriodic
done
ours_ms=$(printf '%s\n' "${ours[@]}" | median)
theirs_ms=$(printf '%s\n' "${theirs[@]}" | median)

start_and_wait Tabelor ../tabelor
read -r ours_idle ours_rss < <(idle_and_memory)
if [ -n "${SHOT:-}" ]; then
  DISPLAY=$display import -window root "$SHOT" 2>/dev/null || true
fi
stop Tabelor
start_and_wait GPeriodic gperiodic
read -r theirs_idle theirs_rss < <(idle_and_memory)
stop GPeriodic

echo "start to first window: tabelor ${ours_ms} ms (${ours[*]}), gperiodic ${theirs_ms} ms (${theirs[*]})," \
  "ratio $(awk -v a="$ours_ms" -v b="$theirs_ms" 'BEGIN { printf "%.2f", a / b }')"
echo "idle CPU over 10 s: tabelor ${ours_idle} %, gperiodic ${theirs_idle} % of one core"
echo "peak RSS: tabelor ${ours_rss} MiB, gperiodic ${theirs_rss} MiB"

# The present and the page turn, measured inside the program's own window.
DISPLAY=$display ../tabelor_bench --benchmark_filter='WindowPresent|PageTurn' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median|ERROR'
