# What the browser build takes from a native one: the generated sources and
# the files beside the program, made by the build-time tools, which have to
# run on this machine. The target tabelor_web_inputs makes them; the file
# web-inputs.cmake tells the browser build (web/web.cmake) where they are.
# Written once the whole list is known, at the end of the top directory.

function(_tabelor_web_inputs)
  add_custom_target(tabelor_web_inputs DEPENDS ${TABELOR_GENERATED_SOURCES} ${TABELOR_RUNTIME_FILES})
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/web-inputs.cmake CONTENT [=[
set(TABELOR_NATIVE_GEN_DIR "@TABELOR_GEN_DIR@")
set(TABELOR_NATIVE_GENERATED_SOURCES "@TABELOR_GENERATED_SOURCES@")
set(TABELOR_NATIVE_RUNTIME_FILES "@TABELOR_RUNTIME_FILES@")
]=] @ONLY)
endfunction()

cmake_language(DEFER CALL _tabelor_web_inputs)
