#!/usr/bin/env bash
# The layers of the program as its includes show them: the lower layers
# never include the ones above, and only the devices (src/platform) and the
# three mains know SDL, emscripten, libpng or a device's header.
#   check_includes.sh SOURCE_DIR
set -euo pipefail
cd "$1"
status=0

# Files under DIR (a find pattern) whose quoted includes name a directory
# outside ALLOWED (an extended regex of prefixes) break the layering.
only() {
  local what=$1 allowed=$2
  shift 2
  local hits
  hits=$(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$@" |
         grep -vE "#[[:space:]]*include[[:space:]]*\"($allowed)" || true)
  if [ -n "$hits" ]; then
    echo "$what, including from above:"
    echo "$hits"
    status=1
  fi
}

# Quoted or angled includes matching PATTERN in files that may not have them.
never() {
  local what=$1 pattern=$2
  shift 2
  local hits
  hits=$(grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$@" || true)
  if [ -n "$hits" ]; then
    echo "$what:"
    echo "$hits"
    status=1
  fi
}

sources() { find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) | sort; }

mapfile -t base < <(sources src/base)
mapfile -t platform < <(sources src/platform)
mapfile -t data < <(sources src/data)
mapfile -t lower_app < <(sources src/app -regextype posix-extended \
  -regex '.*/(graph|fonts|stroked_font|mouse|console|screen|pictures)\.(h|cpp)')
mapfile -t above_devices < <(sources src | grep -vE '^src/platform/|^src/app/main_[a-z]+\.cpp$')
mapfile -t tools < <(sources tools)

only "The code page, the image layout and the palette (src/base)" 'base/' "${base[@]}"
only "The devices (src/platform)" 'platform/|base/' "${platform[@]}"
only "The element data (src/data)" 'data/|base/' "${data[@]}"
only "The graphics, mouse and console layers" \
  'app/(graph|fonts|stroked_font|mouse|console|screen|pictures)\.h|platform/(device|runtime)\.h|base/' "${lower_app[@]}"
never "Above the devices, only the devices and the mains may know what they run on" \
  'SDL|emscripten|png\.h|platform/(sdl_[a-z_]*|script_device|web_device|script|script_command_line|script_recorder|png_file)\.h' \
  "${above_devices[@]}"
only "The build-time tools" '\.\./picgen/|base/|platform/png_file\.h' "${tools[@]}"
never "The build-time tools" 'SDL|emscripten' "${tools[@]}"

exit $status
