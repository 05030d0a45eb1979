#!/usr/bin/env bash
# Installs, with apt-get, whatever Debian packages the build and the tests
# need and are missing. Safe to run again: it installs nothing when all are there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev
  # The window sends its small changes to the X server itself, takes the
  # pointer's moves from it (the input extension's among them), has it read
  # the shared window surface ahead (the shared memory extension's) and asks
  # it SDL's questions together (on the X library's XCB connection).
  libx11-dev libxi-dev libxext-dev libx11-xcb-dev
  # The window's tests ask the X server for its pointer's picture.
  libxfixes-dev
  # The window's voice (--mowa) and, for its tests, the speech service and
  # the Polish voice it speaks with.
  libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  libgtest-dev libbenchmark-dev
  hershey-fonts-data console-setup-linux
  bodr libpugixml-dev python3 python3-periodictable
  # The window program's tests run it under Xvfb; its failure box needs a
  # core X font; a Polish keyboard (setxkbmap) and a window's pixels (xwd)
  # for its keys.
  xvfb x11-utils xdotool xfonts-base x11-xkb-utils x11-apps
)
for option in "$@"; do
  case "$option" in
    # The window measurements (the X tools above, with the desktop periodic
    # table they are compared with, the profiler and the X headers of the
    # screen watcher and its mouse).
    --bench) packages+=(gperiodic valgrind libxdamage-dev libxtst-dev) ;;
    # The layout check of the sources (scripts/check-format).
    --format) packages+=(clang-format) ;;
    # The second compiler the tree is built and tested with.
    --clang) packages+=(clang) ;;
    # libFuzzer and its sanitizers come with clang.
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    # The package's check: its manual pages, desktop entry and metainfo,
    # and the distribution's package checker.
    --package) packages+=(dpkg-dev man-db desktop-file-utils appstream lintian) ;;
    # The browser build and its tests (scripts/web, scripts/test). A node
    # from elsewhere, with an npm of its own, may be there already.
    --web)
      packages+=(emscripten chromium brotli)
      command -v node >/dev/null || packages+=(nodejs)
      command -v npm >/dev/null || packages+=(npm)
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
