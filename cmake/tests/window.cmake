# The window program run as a process under Xvfb (packages xvfb, xdotool,
# x11-utils; xfonts-base for the message box's font).
target_compile_definitions(tabelor_tests PRIVATE TABELOR_WINDOW_BINARY="$<TARGET_FILE:tabelor>")
add_dependencies(tabelor_tests tabelor)

# The real window under Xvfb, driven by xdotool (skipped without them).
foreach(case burst record)
  add_test(NAME Window.${case} COMMAND ${CMAKE_SOURCE_DIR}/tests/window/window_test.sh ${CMAKE_BINARY_DIR} ${case})
  set_tests_properties(Window.${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
endforeach()
