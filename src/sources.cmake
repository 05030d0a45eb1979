# Which sources make which library, for the native build and the browser's
# alike, folder by folder and bottom up, as docs/ARCHITECTURE.md draws the
# layers. Every list is written out: a new file joins a library only when it
# is named here.
set(_src ${CMAKE_CURRENT_LIST_DIR})

# The core: the program without any device. It knows no SDL, libpng or
# emscripten (tests/layers checks every file it compiles).
set(TABELOR_CORE_SOURCES
  # base: the code page (the image layout and the palette are headers)
  ${_src}/base/mazovia.cpp
  # device: the interface every device implements, the one input queue, the
  # key codes, the frame with its cursor, the process and the run-time stop
  ${_src}/device/compose.cpp
  ${_src}/device/device.cpp
  ${_src}/device/input_queue.cpp
  ${_src}/device/keys.cpp
  ${_src}/device/line_file.cpp
  ${_src}/device/process.cpp
  ${_src}/device/runtime.cpp
  # data: the element tables of 1990 and of today, and FormatReal
  ${_src}/data/element_table.cpp
  ${_src}/data/format_real.cpp
  ${_src}/data/isotope_table.cpp
  ${_src}/data/oxidation_table.cpp
  ${_src}/data/shell_table.cpp
  ${_src}/data/today_table.cpp
  # graphics: the stand-ins for the graphics library, the mouse driver and
  # the text console, the fonts and the pictures
  ${_src}/graphics/console.cpp
  ${_src}/graphics/current_screen.cpp
  ${_src}/graphics/fonts.cpp
  ${_src}/graphics/graph.cpp
  ${_src}/graphics/mouse.cpp
  ${_src}/graphics/pictures.cpp
  ${_src}/graphics/stroked_font.cpp
  # ui: the toolkit
  ${_src}/ui/bevel.cpp
  ${_src}/ui/buttons.cpp
  ${_src}/ui/dialogs.cpp
  ${_src}/ui/focus.cpp
  ${_src}/ui/markup.cpp
  # access: what is on screen, in words, for readers, speech and the page
  ${_src}/access/access.cpp
  ${_src}/access/ask_box.cpp
  ${_src}/access/reader_text.cpp
  # state: what the main loop shares with the screens, and the start options
  ${_src}/state/options.cpp
  ${_src}/state/state.cpp
  # the screens
  ${_src}/table/hints.cpp
  ${_src}/table/hot_regions.cpp
  ${_src}/table/legend.cpp
  ${_src}/table/overlays.cpp
  ${_src}/table/shown_elements.cpp
  ${_src}/table/table_description.cpp
  ${_src}/table/table_focus.cpp
  ${_src}/table/table_screen.cpp
  ${_src}/card/card.cpp
  ${_src}/card/card_changes.cpp
  ${_src}/card/card_description.cpp
  ${_src}/card/card_page1.cpp
  ${_src}/card/card_page2.cpp
  ${_src}/card/card_pages34.cpp
  ${_src}/card/card_rows.cpp
  ${_src}/card/page_frame.cpp
  ${_src}/search/element_link.cpp
  ${_src}/search/line_editor.cpp
  ${_src}/search/search_dialogs.cpp
  ${_src}/charts/chart_menu.cpp
  ${_src}/charts/property_charts.cpp
  ${_src}/info/about_box.cpp
  ${_src}/info/constants_page.cpp
  ${_src}/info/help_screen.cpp
  # app: start-up, the main loop, shutdown
  ${_src}/app/program.cpp)

# device/: linked into the two native programs only (the tests take their
# signals as usual): the stop signals blocked before anything else runs.
set(TABELOR_PROGRAM_START_SOURCES ${_src}/device/signals_first.cpp)

# The mains: each picks its device, installs it and runs the program.
set(TABELOR_MAIN_SOURCES ${_src}/app/main_window.cpp ${_src}/app/main_script.cpp ${_src}/app/main_web.cpp)

# script/: the script language, read and written: the script runner's input
# and what the window records with --record.
set(TABELOR_SCRIPTS_SOURCES ${_src}/script/script.cpp ${_src}/script/script_recorder.cpp)
# script/: the headless script runner, with its screenshots.
set(TABELOR_SCRIPT_DEVICE_SOURCES ${_src}/script/script_command_line.cpp ${_src}/script/script_device.cpp)
# script/: PNG files, written with zlib and read through libpng: the script runner's
# screenshots and the build-time tools.
set(TABELOR_PNG_SOURCES ${_src}/script/png_file.cpp)
# window/: the SDL window, with its wait for the display, its key
# translation, its frame scaler, its message box for failures and its voice.
set(TABELOR_WINDOW_DEVICE_SOURCES
  ${_src}/window/atoms_together.cpp ${_src}/window/extensions_together.cpp ${_src}/window/shared_segment.cpp ${_src}/window/display_wait.cpp ${_src}/window/prefault.cpp
  ${_src}/window/scaled_frame.cpp ${_src}/window/sdl_device.cpp ${_src}/window/sdl_keys.cpp ${_src}/window/sdl_message_box.cpp ${_src}/window/speech.cpp
  ${_src}/window/window_put.cpp)
# web/: the canvas of the browser page; its other half is web/device.js at
# the top of the tree. The input translation builds natively as well, for
# its tests.
set(TABELOR_WEB_INPUT_SOURCES ${_src}/web/web_input.cpp)
set(TABELOR_WEB_DEVICE_SOURCES ${_src}/web/web_device.cpp ${TABELOR_WEB_INPUT_SOURCES})
unset(_src)
