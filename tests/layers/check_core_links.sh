#!/usr/bin/env bash
# The core, linked whole into a program of its own, loads no device library.
#   check_core_links.sh CORE_ONLY_BINARY
set -euo pipefail
libs=$(ldd "$1")
if grep -iE 'sdl|png|emscripten' <<<"$libs"; then
  echo "the core alone loads a device's library"
  exit 1
fi
