# libFuzzer targets (fuzz/*.cpp), built when TABELOR_FUZZ is on, with clang:
#   CXX=clang++ cmake -S . -B build-fuzz -DTABELOR_FUZZ=ON -DTABELOR_TESTS=OFF -DTABELOR_BENCH=OFF
# The whole program is built with the fuzzer's coverage and with
# AddressSanitizer and UndefinedBehaviorSanitizer. fuzz/run.sh builds and
# runs them for a bounded time over the seed corpora in fuzz/corpus.
option(TABELOR_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(NOT TABELOR_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TABELOR_FUZZ needs clang (CXX=clang++); this is ${CMAKE_CXX_COMPILER_ID}")
endif()

add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)

file(GLOB TABELOR_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
foreach(source ${TABELOR_FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE tabelor_script_device)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz ${CMAKE_SOURCE_DIR}/tests)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_compile_definitions(${name} PRIVATE TABELOR_RUNTIME_DIR="${TABELOR_RUNTIME_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  list(APPEND TABELOR_FUZZ_TARGETS ${name})
endforeach()
add_custom_target(fuzz_targets DEPENDS ${TABELOR_FUZZ_TARGETS})
# The program's pictures are made by the build; the program target reads them.
add_dependencies(fuzz_program tabelor_runtime_files)
