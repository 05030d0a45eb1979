#!/usr/bin/env bash
# Makes the README's pictures of the main screens, docs/screens/*.png, with
# the script runner: the same program, driven by the script below.
# Usage: docs/make-screens.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=$here/docs/screens
if [ ! -x "$build/tabelor-script" ]; then
  cmake -S "$here" -B "$build" >/dev/null
  cmake --build "$build" -j"$(nproc)" --target tabelor-script
fi
mkdir -p "$out"
script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat >"$script" <<EOF
# The table screen with the block overlay and the 1986 IUPAC numbering.
click 261 20
click 300 20
shot $out/table.png
# The hint of iron's tile, held with the right button.
move 268 219
press right
shot $out/hint.png
release right
# Iron's card, pages 1-2, then 3-4 after the page turn.
click 268 219
shot $out/card.png
click 618 439
shot $out/card-pages34.png
click 592 466
# The search by name, with a Polish letter typed with Alt.
click 66 20
type Wod
key alt+o
type r
shot $out/search.png
key Esc
# The melting point chart.
click 144 20
click 239 12
shot $out/chart.png
click 559 37
# The physical constants, the About box, the help screen.
click 495 20
shot $out/constants.png
click 580 450
click 534 20
shot $out/about.png
click 320 357
click 573 20
shot $out/help.png
click 300 100
# The exit question.
click 610 20
shot $out/exit.png
click 276 274
EOF
(cd "$build/data" && ../tabelor-script "$script" >/dev/null)
ls "$out"
