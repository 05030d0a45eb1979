# Which sources make which library, for the native build and the browser's
# alike. The core is the program without any device: every source under src/
# but the three mains, the devices, the script language and the PNG files.
# Each device is a small library of its own on top of the core, and only the
# devices know what they run on (SDL, emscripten, libpng).
set(_src ${CMAKE_CURRENT_LIST_DIR})
set(TABELOR_MAIN_SOURCES ${_src}/app/main_window.cpp ${_src}/app/main_script.cpp ${_src}/app/main_web.cpp)
# The script language, read and written: the script runner's input and what
# the window records with --record.
set(TABELOR_SCRIPTS_SOURCES ${_src}/platform/script.cpp ${_src}/platform/script_recorder.cpp)
# The SDL window, with its key translation and its message box for failures.
set(TABELOR_WINDOW_DEVICE_SOURCES
  ${_src}/platform/sdl_device.cpp ${_src}/platform/sdl_keys.cpp ${_src}/platform/sdl_message_box.cpp)
# The headless script runner, with its screenshots.
set(TABELOR_SCRIPT_DEVICE_SOURCES ${_src}/platform/script_command_line.cpp ${_src}/platform/script_device.cpp)
# The canvas of the browser page.
set(TABELOR_WEB_DEVICE_SOURCES ${_src}/platform/web_device.cpp)
# PNG files, written through libpng: the script runner and the build-time tools.
set(TABELOR_PNG_SOURCES ${_src}/platform/png_file.cpp)

file(GLOB_RECURSE TABELOR_CORE_SOURCES CONFIGURE_DEPENDS ${_src}/*.cpp)
list(REMOVE_ITEM TABELOR_CORE_SOURCES ${TABELOR_MAIN_SOURCES} ${TABELOR_SCRIPTS_SOURCES}
     ${TABELOR_WINDOW_DEVICE_SOURCES} ${TABELOR_SCRIPT_DEVICE_SOURCES} ${TABELOR_WEB_DEVICE_SOURCES}
     ${TABELOR_PNG_SOURCES})
unset(_src)
