# The program's fonts, generated at build time by tools/fontgen: the three
# stroked fonts from the Hershey fonts (Debian package hershey-fonts-data)
# and the 8x8 and 8x16 bitmap fonts from the PC console fonts (Debian
# package console-setup-linux).

set(TABELOR_HERSHEY_DIR /usr/share/hershey-fonts CACHE PATH "Directory of the Hershey .jhf fonts")
set(TABELOR_CONSOLE_FONT_DIR /usr/share/consolefonts CACHE PATH "Directory of the PSF console fonts")

set(_fonts_jhf rowmans greeks mathlow timesi timesr greekc)
# In order of preference: the first font that has a glyph gives it.
set(_fonts_vga8 Uni2-VGA8 FullGreek-VGA8)
set(_fonts_vga16 Uni2-VGA16 FullGreek-VGA16)

set(_fonts_jhf_files "")
foreach(name ${_fonts_jhf})
  set(file ${TABELOR_HERSHEY_DIR}/${name}.jhf)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} not found: install the package hershey-fonts-data")
  endif()
  list(APPEND _fonts_jhf_files ${file})
endforeach()

find_program(TABELOR_GZIP gzip REQUIRED)
set(_fonts_dir ${TABELOR_GEN_DIR}/fonts)
file(MAKE_DIRECTORY ${_fonts_dir})
set(_fonts_psf_vga8 "")
set(_fonts_psf_vga16 "")
foreach(size vga8 vga16)
  foreach(name ${_fonts_${size}})
    set(packed ${TABELOR_CONSOLE_FONT_DIR}/${name}.psf.gz)
    if(NOT EXISTS ${packed})
      message(FATAL_ERROR "${packed} not found: install the package console-setup-linux")
    endif()
    set(psf ${_fonts_dir}/${name}.psf)
    add_custom_command(
      OUTPUT ${psf}
      COMMAND ${CMAKE_COMMAND} -E copy ${packed} ${psf}.gz
      COMMAND ${TABELOR_GZIP} -df ${psf}.gz
      DEPENDS ${packed}
      COMMENT "Unpacking ${name}.psf.gz"
      VERBATIM)
    list(APPEND _fonts_psf_${size} ${psf})
  endforeach()
endforeach()

add_executable(fontgen tools/fontgen/fontgen.cpp tools/fontgen/hershey.cpp tools/fontgen/glyphs.cpp
                       tools/fontgen/chr.cpp)
target_include_directories(fontgen PRIVATE ${CMAKE_SOURCE_DIR}/src)
if(EMSCRIPTEN)
  # Run under node at build time, reading the font files from the host.
  target_link_options(fontgen PRIVATE -sNODERAWFS=1)
endif()

set(_fonts_out ${TABELOR_GEN_DIR}/fonts_data.cpp)
add_custom_command(
  OUTPUT ${_fonts_out}
  COMMAND fontgen --hershey ${TABELOR_HERSHEY_DIR}
          --vga8 ${_fonts_psf_vga8} --vga16 ${_fonts_psf_vga16} --out ${_fonts_out}
  DEPENDS fontgen ${_fonts_jhf_files} ${_fonts_psf_vga8} ${_fonts_psf_vga16}
  COMMENT "Generating the fonts"
  VERBATIM)
list(APPEND TABELOR_GENERATED_SOURCES ${_fonts_out})

# The Hershey fonts' terms ask for their acknowledgement to go with the font
# data, which is inside the program.
include(GNUInstallDirs)
install(FILES ${CMAKE_SOURCE_DIR}/assets/fonts/README DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME FONTS)
