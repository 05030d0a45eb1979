# The program's pictures: XPM sources in assets/pictures, converted at build
# time by our own tool into the three saved-image files that go beside the
# program (and are installed with it).

add_executable(tabelor_picgen ${CMAKE_SOURCE_DIR}/tools/picgen/picgen.cpp)
target_link_libraries(tabelor_picgen PRIVATE tabelor_png)
set_target_properties(tabelor_picgen PROPERTIES OUTPUT_NAME picgen RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
if(EMSCRIPTEN)
  # Run under node at build time, reading and writing the real files.
  target_link_options(tabelor_picgen PRIVATE -sNODERAWFS=1)
endif()

set(TABELOR_PICTURE_DIR ${CMAKE_SOURCE_DIR}/assets/pictures)
# In the order of the tool-bar regions 110..125.
set(TABELOR_ICON_SOURCES
  01-symbol 02-name 03-number 04-charts 05-cas 06-old-iupac 07-new-iupac 08-blocks
  09-oxide 10-metal 11-trace 12-occurrence 13-constants 14-about 15-help 16-exit)
list(TRANSFORM TABELOR_ICON_SOURCES PREPEND ${TABELOR_PICTURE_DIR}/icons/)
list(TRANSFORM TABELOR_ICON_SOURCES APPEND .xpm)

add_custom_command(
  OUTPUT ${TABELOR_RUNTIME_DIR}/ikony.rys
  COMMAND tabelor_picgen rys ${TABELOR_RUNTIME_DIR}/ikony.rys --size 27x25 ${TABELOR_ICON_SOURCES}
  DEPENDS tabelor_picgen ${TABELOR_ICON_SOURCES}
  COMMENT "Converting the tool-bar icons"
  VERBATIM)
# The About box has room for a title of about 185 x 130 at (111, 103) and a
# logo of about 205 x 115 at (322, 111) before they reach its texts.
add_custom_command(
  OUTPUT ${TABELOR_RUNTIME_DIR}/tabelor.rys
  COMMAND tabelor_picgen rys ${TABELOR_RUNTIME_DIR}/tabelor.rys --max 185x130 ${TABELOR_PICTURE_DIR}/tabelor.xpm
  DEPENDS tabelor_picgen ${TABELOR_PICTURE_DIR}/tabelor.xpm
  COMMENT "Converting the title picture"
  VERBATIM)
add_custom_command(
  OUTPUT ${TABELOR_RUNTIME_DIR}/qellogo.rys
  COMMAND tabelor_picgen rys ${TABELOR_RUNTIME_DIR}/qellogo.rys --max 205x115 ${TABELOR_PICTURE_DIR}/qellogo.xpm
  DEPENDS tabelor_picgen ${TABELOR_PICTURE_DIR}/qellogo.xpm
  COMMENT "Converting the logo"
  VERBATIM)

list(APPEND TABELOR_RUNTIME_FILES
  ${TABELOR_RUNTIME_DIR}/ikony.rys ${TABELOR_RUNTIME_DIR}/qellogo.rys ${TABELOR_RUNTIME_DIR}/tabelor.rys)

# Not part of the build: `cmake --build . --target pictures_preview` draws
# the converted pictures, four times enlarged, into pictures-preview.png.
add_custom_target(pictures_preview
  COMMAND tabelor_picgen png ${CMAKE_BINARY_DIR}/pictures-preview.png --scale 4
          ${TABELOR_RUNTIME_DIR}/ikony.rys ${TABELOR_RUNTIME_DIR}/tabelor.rys ${TABELOR_RUNTIME_DIR}/qellogo.rys
  DEPENDS ${TABELOR_RUNTIME_DIR}/ikony.rys ${TABELOR_RUNTIME_DIR}/tabelor.rys ${TABELOR_RUNTIME_DIR}/qellogo.rys
  COMMENT "Drawing pictures-preview.png"
  VERBATIM)
