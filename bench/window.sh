#!/usr/bin/env bash
# Measures the real window under Xvfb: time from start to the first mapped
# window, and CPU used while idle on the table screen over 10 s.
# Usage: bench/window.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
"$here/scripts/deps.sh" --bench
[ -x "$build/tabelor" ] || { cmake -S "$here" -B "$build" >/dev/null && cmake --build "$build" -j"$(nproc)" --target tabelor; }

n=90
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
display=:$n
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

cd "$build/data"
start=$(date +%s%N)
DISPLAY=$display ../tabelor >/dev/null 2>&1 &
pid=$!
# Poll every few milliseconds until the window is mapped (viewable).
until DISPLAY=$display xwininfo -name Tabelor 2>/dev/null | grep -q 'IsViewable'; do sleep 0.005; done
mapped=$(date +%s%N)
echo "start to first window: $(( (mapped - start) / 1000000 )) ms"

sleep 2   # let start-up settle
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s%N)
sleep 10
t1=$(ticks); s1=$(date +%s%N)
awk -v t=$((t1 - t0)) -v hz="$hz" -v ns=$((s1 - s0)) \
  'BEGIN { printf "idle CPU over %.1f s: %.2f %% of one core\n", ns / 1e9, 100 * (t / hz) / (ns / 1e9) }'
rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
echo "peak RSS: $((rss / 1024)) MiB"
if [ -n "${SHOT:-}" ]; then
  DISPLAY=$display import -window root "$SHOT" 2>/dev/null || true
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
