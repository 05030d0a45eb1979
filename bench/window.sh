#!/usr/bin/env bash
# Measures the real window under Xvfb, side by side with gperiodic (Debian's
# GTK periodic table), from outside the programs: CPU time from the kernel's
# per-thread counters (/proc/PID/task/*/schedstat), wake-ups from their
# context switches, screen changes from the X server's DAMAGE events
# (bench/xwatch.c). For each program, at 2x (a 1280x1024 screen) and 1x
# (800x600):
#   start to the first mapped window and to visually complete (the last
#   screen change of the first burst), medians of RUNS starts taken in turn
#   (2x);
#   idle wake-ups and CPU over 30 s on the first screen (2x);
#   CPU for one pointer move over the window (median of 5 rounds of MOVES);
#   CPU for one full present: the window covered and uncovered, so that it
#   must draw itself again (median of 5 rounds of 50);
#   the card's page turn, from the first to the last screen change of the
#   turn (tabelor only; median of 5 turns);
#   peak RSS (VmHWM) at the end.
# Then tabelor_bench's in-process present benchmarks in the same display.
# Usage: bench/window.sh [BUILD_DIR]   (default: build; RUNS=5, MOVES=400,
# IDLE=30, SHOT=FILE.png for a screenshot of the 2x card after a turn)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
mkdir -p "$build"
build=$(cd "$build" && pwd)
runs=${RUNS:-5}
moves=${MOVES:-400}
idle_s=${IDLE:-30}
"$here/scripts/deps.sh" --bench
if [ ! -x "$build/tabelor" ] || [ ! -x "$build/tabelor_bench" ]; then
  cmake -S "$here" -B "$build" >/dev/null
  cmake --build "$build" -j"$(nproc)" --target tabelor tabelor_bench
fi
xwatch=$build/xwatch
cc -O2 -o "$xwatch" "$here/bench/xwatch.c" -lX11 -lXdamage -lpng

xvfb=""
pid=""
tmp=$(mktemp -d)
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# Starts Xvfb with the screen given; the display number is the server's
# own choice.
start_x() {
  : >"$tmp/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
  xvfb=$!
  until [ -s "$tmp/display" ]; do sleep 0.01; done
  export DISPLAY=:$(head -1 "$tmp/display")
}
stop_x() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
}

now_us() { echo $(($(date +%s%N) / 1000)); }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# CPU time of all the process's threads, in nanoseconds.
cpu_ns() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
switches() {
  cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { print s + 0 }'
}
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

# Starts a program; leaves its pid in $pid, the milliseconds to its mapped
# window in $mapped_ms and to its last screen change of the start in
# $complete_ms.
start_program() {
  local name=$1
  shift
  "$xwatch" damage root 3 >"$tmp/start" 2>"$tmp/ready" &
  local watch=$!
  until grep -q ready "$tmp/ready"; do kill -0 "$watch" || exit 1; sleep 0.005; done
  local start mapped
  start=$(now_us)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xwininfo -name "$name" 2>/dev/null | grep -q 'IsViewable'; do sleep 0.002; done
  mapped=$(now_us)
  wait "$watch"
  mapped_ms=$(awk -v a="$start" -v b="$mapped" 'BEGIN { printf "%.0f", (b - a) / 1000 }')
  # The end of the first burst of changes (none more than 100 ms after the
  # one before): a late single repaint is not part of the start.
  complete_ms=$(awk -v a="$start" '$1 > a && (last == 0 || $1 - last <= 100000) { last = $1 }
    END { printf "%.0f", (last - a) / 1000 }' "$tmp/start")
}

stop_program() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  while xwininfo -name "$1" >/dev/null 2>&1; do sleep 0.01; done
}

# Wake-ups a second and % of a core over IDLE seconds.
idle() {
  local c0 c1 s0 s1
  sleep 2
  c0=$(cpu_ns); s0=$(switches)
  sleep "$idle_s"
  c1=$(cpu_ns); s1=$(switches)
  awk -v c=$((c1 - c0)) -v s=$((s1 - s0)) -v t="$idle_s" 'BEGIN { printf "%.1f %.2f", s / t, 100 * c / 1e9 / t }'
}

# Microseconds of CPU for one pointer move over the window: rounds of
# MOVES moves to and fro across it, less the same time spent without moves.
pointer_move() {
  local wid=$1 w h per=()
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  w=$WIDTH; h=$HEIGHT
  for _ in 1 2 3 4 5; do
    local c0 c1
    c0=$(cpu_ns)
    for i in $(seq "$moves"); do
      echo "mousemove --window $wid $((w / 4 + (i % 50) * w / 100)) $((h / 3 + (i % 7) * h / 50))"
    done | xdotool - >/dev/null 2>&1
    sleep 0.1
    c1=$(cpu_ns)
    per+=("$(awk -v c=$((c1 - c0)) -v n="$moves" 'BEGIN { printf "%.1f", c / n / 1000 }')")
  done
  printf '%s\n' "${per[@]}" | median
}

# Microseconds of CPU for one full redraw after the window was covered.
full_present() {
  local wid=$1 per=()
  for _ in 1 2 3 4 5; do
    local c0 c1
    c0=$(cpu_ns)
    "$xwatch" expose "$wid" 50
    sleep 0.1
    c1=$(cpu_ns)
    per+=("$(awk -v c=$((c1 - c0)) 'BEGIN { printf "%.1f", c / 50 / 1000 }')")
  done
  printf '%s\n' "${per[@]}" | median
}

# Milliseconds from the first to the last screen change of a page turn of
# iron's card (forward and back, 5 each): median, and the frames counted.
page_turns() {
  local wid=$1 k=$2 lengths=() frames=()
  click() { xdotool mousemove --window "$wid" $(($1 * k + k / 2)) $(($2 * k + k / 2)) click 1; }
  click 268 219
  sleep 0.5
  for i in 1 2 3 4 5 6 7 8 9 10; do
    "$xwatch" damage "$wid" 1.5 >"$tmp/turn" 2>"$tmp/ready" &
    local watch=$!
    until grep -q ready "$tmp/ready"; do kill -0 "$watch" || exit 1; sleep 0.005; done
    if [ $((i % 2)) -eq 1 ]; then click 618 439; else click 21 439; fi
    wait "$watch"
    lengths+=("$(awk 'NR == 1 { a = $1 } { b = $1 } END { printf "%.0f", (b - a) / 1000 }' "$tmp/turn")")
    frames+=("$(wc -l <"$tmp/turn")")
  done
  echo "$(printf '%s\n' "${lengths[@]}" | median) $(printf '%s\n' "${frames[@]}" | median)"
}

rss() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }

cd "$build/data"
for factor in 2 1; do
  if [ "$factor" = 2 ]; then start_x 1280x1024x24; else start_x 800x600x24; fi
  ours_map=(); ours_done=(); theirs_map=(); theirs_done=()
  if [ "$factor" = 2 ]; then
    for _ in $(seq "$runs"); do
      start_program Tabelor ../tabelor
      ours_map+=("$mapped_ms"); ours_done+=("$complete_ms")
      stop_program Tabelor
      start_program GPeriodic gperiodic
      theirs_map+=("$mapped_ms"); theirs_done+=("$complete_ms")
      stop_program GPeriodic
    done
  fi

  start_program Tabelor ../tabelor
  wid=$(window_id Tabelor)
  [ "$factor" = 2 ] && ours_idle=$(idle)
  ours_move=$(pointer_move "$wid")
  ours_full=$(full_present "$wid")
  read -r ours_turn ours_frames < <(page_turns "$wid" "$factor")
  if [ -n "${SHOT:-}" ] && [ "$factor" = 2 ]; then "$xwatch" shot "$SHOT"; fi
  ours_rss=$(rss)
  stop_program Tabelor

  start_program GPeriodic gperiodic
  wid=$(window_id GPeriodic)
  [ "$factor" = 2 ] && theirs_idle=$(idle)
  theirs_move=$(pointer_move "$wid")
  theirs_full=$(full_present "$wid")
  theirs_rss=$(rss)
  stop_program GPeriodic

  echo "== ${factor}x (screen $(xdpyinfo | awk '/dimensions/ { print $2 }'), load $(cut -d' ' -f1-3 /proc/loadavg))"
  printf '%-44s %-22s %s\n' "" tabelor gperiodic
  if [ "$factor" = 2 ]; then
    printf '%-44s %-22s %s\n' "start to mapped window, ms (median)" \
      "$(printf '%s\n' "${ours_map[@]}" | median) (${ours_map[*]})" \
      "$(printf '%s\n' "${theirs_map[@]}" | median) (${theirs_map[*]})"
    printf '%-44s %-22s %s\n' "start to visually complete, ms (median)" \
      "$(printf '%s\n' "${ours_done[@]}" | median) (${ours_done[*]})" \
      "$(printf '%s\n' "${theirs_done[@]}" | median) (${theirs_done[*]})"
    read -r a b <<<"$ours_idle"
    read -r c d <<<"$theirs_idle"
    printf '%-44s %-22s %s\n' "idle ${idle_s} s: wake-ups/s, % of a core" "$a, $b %" "$c, $d %"
  fi
  printf '%-44s %-22s %s\n' "CPU of one pointer move, us" "$ours_move" "$theirs_move"
  printf '%-44s %-22s %s\n' "CPU of one full redraw (covered), us" "$ours_full" "$theirs_full"
  printf '%-44s %-22s %s\n' "page turn, first to last screen change, ms" "$ours_turn ($ours_frames changes)" "-"
  printf '%-44s %-22s %s\n' "peak RSS, MiB" "$ours_rss" "$theirs_rss"

  # The present, measured inside the program's own window.
  ../tabelor_bench --benchmark_filter='Window' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median|ERROR' || true
  stop_x
done
