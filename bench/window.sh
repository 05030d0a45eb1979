#!/usr/bin/env bash
# Measures the real window under Xvfb, side by side with gperiodic (Debian's
# GTK periodic table), from outside the programs: CPU time from the kernel's
# per-thread counters (/proc/PID/task/*/schedstat), wake-ups from their
# context switches, screen changes from the X server's DAMAGE events and the
# mouse from its XTEST device (bench/xwatch.c). Both programs run pinned to
# the same cores (CORES), the X server to cores of its own (XCORES), so that
# the machine's other work and the scheduler's choices weigh on both alike.
# For each program, at 2x (a 1280x1024 screen) and 1x (800x600):
#   start to the first mapped window and to visually complete (the last
#   screen change of the first burst, timed from the fork), in ROUNDS
#   rounds of RUNS starts of each program, interleaved (one start of each
#   in turn, every other time in the reverse order); each round's ratio is
#   its median of ours over its median of theirs (2x);
#   idle wake-ups and CPU over IDLE seconds on the first screen (2x);
#   CPU and wake-ups for one pointer move as a user makes it (also of a bare
#   Xlib client, bench/xfloor.c, the floor of the machine): a move every
#   10 ms, each coming to a program that waits idle (MOVES moves a round,
#   MOVE_ROUNDS rounds, each program in turn; the figure is the median
#   round's);
#   CPU for one full present: the window covered and uncovered, so that it
#   must draw itself again (median of 5 rounds of 50);
#   the card's page turn, from the first to the last screen change of the
#   turn (tabelor only; median of 5 turns);
#   peak RSS (VmHWM) at the end.
# Then tabelor_bench's in-process present benchmarks in the same display.
# The load average is printed with each part: the machine may be shared.
# Usage: bench/window.sh [BUILD_DIR]   (default: build; ROUNDS=5, RUNS=9,
# MOVES=500, MOVE_ROUNDS=5, IDLE=30, CORES=2,3, XCORES=4, SHOT=FILE.png for
# a screenshot of the 2x card after a turn, BASE=BUILD_DIR for another
# build's tabelor measured beside it in the same rounds: the starts and the
# pointer moves)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
mkdir -p "$build"
build=$(cd "$build" && pwd)
rounds=${ROUNDS:-5}
runs=${RUNS:-9}
moves=${MOVES:-500}
move_rounds_n=${MOVE_ROUNDS:-5}
idle_s=${IDLE:-30}
base=${BASE:-}
[ -z "$base" ] || base=$(cd "$base" && pwd)
cores=${CORES:-2,3}
xcores=${XCORES:-4}
"$here/scripts/deps.sh" --bench
if [ ! -x "$build/tabelor" ] || [ ! -x "$build/tabelor_bench" ]; then
  cmake -S "$here" -B "$build" >/dev/null
  cmake --build "$build" -j"$(nproc)" --target tabelor tabelor_bench
fi
xwatch=$build/xwatch
cc -O2 -o "$xwatch" "$here/bench/xwatch.c" -lX11 -lXdamage -lXtst -lpng
xfloor=$build/xfloor
cc -O2 -o "$xfloor" "$here/bench/xfloor.c" -lX11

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
  taskset -c "$xcores" Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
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
cpu_ns() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
switches() {
  cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { printf "%.0f\n", s }'
}
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

# Starts a program on the pinned cores; leaves its pid in $pid, the
# milliseconds to its mapped window in $mapped_ms and to its last screen
# change of the first burst in $complete_ms (xwatch forks it, so the clock
# starts at the fork, and listens to the server, which nothing polls).
start_program() {
  local name=$1 mapped complete
  shift
  read -r pid mapped complete < <("$xwatch" start 5 "$cores" "$@")
  [ "$complete" -ge 0 ] || { echo "$name showed no window" >&2; exit 1; }
  mapped_ms=$(awk -v t="$mapped" 'BEGIN { printf "%.1f", t / 1000 }')
  complete_ms=$(awk -v t="$complete" 'BEGIN { printf "%.1f", t / 1000 }')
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

# Microseconds of CPU and wake-ups for one pointer move over the window, as
# a user moves the mouse: MOVES moves a round, one every 10 ms.
pointer_move() {
  local wid=$1 c0 c1 s0 s1
  sleep 0.5
  c0=$(cpu_ns); s0=$(switches)
  "$xwatch" move "$wid" "$moves" 10
  sleep 0.1
  c1=$(cpu_ns); s1=$(switches)
  awk -v c=$((c1 - c0)) -v s=$((s1 - s0)) -v n="$moves" 'BEGIN { printf "%.1f %.2f", c / n / 1000, s / n }'
}

# The round of the median CPU among rounds given as "CPU WAKEUPS" lines.
median_round() { sort -n | awk '{ v[NR] = $0 } END { print v[int((NR + 1) / 2)] }'; }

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

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# The programs compared: ours, the build BASE (another build of the tree, a
# "before"), when given, and gperiodic.
programs=(ours)
[ -n "$base" ] && programs+=(base)
programs+=(theirs)
label() {
  case $1 in ours) echo tabelor ;; base) echo "tabelor (BASE)" ;; theirs) echo gperiodic ;; floor) echo "bare Xlib" ;; esac
}
title() { case $1 in theirs) echo GPeriodic ;; floor) echo xfloor ;; *) echo Tabelor ;; esac; }
run_start() {
  case $1 in
    ours) start_program Tabelor ../tabelor ;;
    base) cd "$base/data"; start_program Tabelor ../tabelor; cd "$build/data" ;;
    theirs) start_program GPeriodic gperiodic ;;
    floor) start_program xfloor "$xfloor" ;;
  esac
}
run_stop() { stop_program "$(title "$1")"; }
declare -A m=() d=()

cd "$build/data"
for factor in 2 1; do
  if [ "$factor" = 2 ]; then start_x 1280x1024x24; else start_x 800x600x24; fi
  echo "== ${factor}x (screen $(xdpyinfo | awk '/dimensions/ { print $2 }'); programs on cores $cores, X on $xcores)"
  if [ "$factor" = 2 ]; then
    echo "start, $rounds rounds of $runs starts each (load $(cut -d' ' -f1-3 /proc/loadavg))"
    printf '  %-6s' round
    for who in "${programs[@]}"; do printf ' %-28s' "$(label "$who") mapped, complete ms"; done
    printf ' %s\n' "ratio of complete to gperiodic's"
    declare -A ratios=()
    for r in $(seq "$rounds"); do
      declare -A maps=() dones=()
      for i in $(seq "$runs"); do
        # Each start of a round in turn; every other one in the other order.
        order=("${programs[@]}")
        if [ $((i % 2)) -eq 0 ]; then
          order=()
          for ((k = ${#programs[@]} - 1; k >= 0; k--)); do order+=("${programs[k]}"); done
        fi
        for who in "${order[@]}"; do
          run_start "$who"
          maps[$who]+="$mapped_ms "; dones[$who]+="$complete_ms "
          run_stop "$who"
        done
      done
      printf '  %-6s' "$r"
      for who in "${programs[@]}"; do
        m[$who]=$(printf '%s\n' ${maps[$who]} | median); d[$who]=$(printf '%s\n' ${dones[$who]} | median)
        printf ' %-28s' "${m[$who]}, ${d[$who]}"
      done
      for who in "${programs[@]}"; do
        [ "$who" = theirs ] && continue
        ratios[$who]+="$(ratio "${d[$who]}" "${d[theirs]}") "
        printf ' %s %s' "$(label "$who")" "$(ratio "${d[$who]}" "${d[theirs]}")"
      done
      echo
    done
    for who in "${programs[@]}"; do
      [ "$who" = theirs ] && continue
      echo "  $(label "$who"): ratios ${ratios[$who]}; median $(printf '%s\n' ${ratios[$who]} | median), largest $(printf '%s\n' ${ratios[$who]} | sort -n | tail -1)"
    done
    echo "  (load $(cut -d' ' -f1-3 /proc/loadavg))"
  fi

  # The pointer moves also of the bare Xlib client (bench/xfloor.c): the
  # floor of this machine and server.
  declare -A move_rounds=()
  for _ in $(seq "$move_rounds_n"); do
    for who in "${programs[@]}" floor; do
      run_start "$who"
      move_rounds[$who]+="$(pointer_move "$(window_id "$(title "$who")")" | tr ' ' ,) "
      run_stop "$who"
    done
  done

  start_program Tabelor ../tabelor
  wid=$(window_id Tabelor)
  [ "$factor" = 2 ] && ours_idle=$(idle)
  ours_full=$(full_present "$wid")
  read -r ours_turn ours_frames < <(page_turns "$wid" "$factor")
  if [ -n "${SHOT:-}" ] && [ "$factor" = 2 ]; then "$xwatch" shot "$SHOT"; fi
  ours_rss=$(rss)
  stop_program Tabelor

  start_program GPeriodic gperiodic
  wid=$(window_id GPeriodic)
  [ "$factor" = 2 ] && theirs_idle=$(idle)
  theirs_full=$(full_present "$wid")
  theirs_rss=$(rss)
  stop_program GPeriodic

  echo "the rest (load $(cut -d' ' -f1-3 /proc/loadavg))"
  printf '  %-52s %-26s %s\n' "" tabelor gperiodic
  if [ "$factor" = 2 ]; then
    read -r a b <<<"$ours_idle"
    read -r c d <<<"$theirs_idle"
    printf '  %-52s %-26s %s\n' "idle ${idle_s} s: wake-ups/s, % of a core" "$a, $b %" "$c, $d %"
  fi
  for who in "${programs[@]}" floor; do
    read -r a b <<<"$(printf '%s\n' ${move_rounds[$who]} | tr , ' ' | median_round)"
    printf '  %-52s %-26s %s\n' "pointer move at 100 Hz, $(label "$who"): CPU us, wake-ups" "$a, $b" \
      "(rounds: $(printf '%s\n' ${move_rounds[$who]} | cut -d, -f1 | tr '\n' ' '))"
  done
  printf '  %-52s %-26s %s\n' "CPU of one full redraw (covered), us" "$ours_full" "$theirs_full"
  printf '  %-52s %-26s %s\n' "page turn, first to last screen change, ms" "$ours_turn ($ours_frames changes)" "-"
  printf '  %-52s %-26s %s\n' "peak RSS, MiB" "$ours_rss" "$theirs_rss"

  # The present, measured inside the program's own window.
  taskset -c "$cores" ../tabelor_bench --benchmark_filter='Window' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median|ERROR' || true
  stop_x
done
