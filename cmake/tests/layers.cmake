# The layers as the build sees them: the includes of every layer, and the
# core linked whole into a program without any device.
add_test(NAME Layers.IncludesGoDownOnly
         COMMAND ${CMAKE_SOURCE_DIR}/tests/layers/check_includes.sh ${CMAKE_SOURCE_DIR})

# If any source of the core needed SDL, libpng or emscripten, this would not
# build; the test looks at what it loads as well.
file(WRITE ${CMAKE_BINARY_DIR}/core_only.cpp "int main() { return 0; }\n")
add_executable(tabelor_core_only ${CMAKE_BINARY_DIR}/core_only.cpp)
target_link_libraries(tabelor_core_only PRIVATE
  -Wl,--whole-archive $<TARGET_FILE:tabelor_core> -Wl,--no-whole-archive)
add_dependencies(tabelor_core_only tabelor_core)
add_test(NAME Layers.CoreLinksNoDevice
         COMMAND ${CMAKE_SOURCE_DIR}/tests/layers/check_core_links.sh $<TARGET_FILE:tabelor_core_only>)
