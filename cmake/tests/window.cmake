# The window program run as a process under Xvfb (packages xvfb, xdotool,
# x11-utils; xfonts-base for the message box's font).
target_compile_definitions(tabelor_tests PRIVATE TABELOR_WINDOW_BINARY="$<TARGET_FILE:tabelor>")
add_dependencies(tabelor_tests tabelor)
