# SPDX-License-Identifier: GPL-3.0-or-later
# Checked builds (tools/sanitize.sh and tools/fuzz.sh configure them).
#
# NIVRA_SANITIZE: everything is compiled and linked with AddressSanitizer and
# UndefinedBehaviorSanitizer; the first undefined behaviour stops the program.
# NIVRA_FUZZ (clang only): the same, plus the coverage instrumentation that
# libFuzzer steers by, and the fuzz targets declared with nivra_fuzz().
# One clang build can hold both, so that the sanitized suite and the fuzz
# targets share their compiled libraries.
option(NIVRA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(NIVRA_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(NIVRA_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "NIVRA_FUZZ needs clang for libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++-14")
endif()

if(NIVRA_SANITIZE OR NIVRA_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(NIVRA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# nivra_fuzz(<name> SOURCES ... LIBS ...)
# A libFuzzer target in <build>/fuzz/<name>, built only with NIVRA_FUZZ. Its
# seeds live in corpus/<name>/ beside the source; CTest runs each seed once
# (<name>_seeds), and tools/fuzz.sh fuzzes from a copy of them.
function(nivra_fuzz name)
  if(NOT NIVRA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)

  if(NOT TARGET nivra_fuzzers)
    add_custom_target(nivra_fuzzers)
  endif()
  add_dependencies(nivra_fuzzers ${name})

  # Where tools/fuzz.sh finds each target's seeds: one line "<name> <folder>".
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  set_property(GLOBAL APPEND PROPERTY NIVRA_FUZZ_CORPORA "${name} ${corpus}")
  get_property(corpora GLOBAL PROPERTY NIVRA_FUZZ_CORPORA)
  list(JOIN corpora "\n" lines)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz/corpora.txt "${lines}\n")

  # Given files rather than a folder, libFuzzer runs each once and writes nothing.
  file(GLOB seeds CONFIGURE_DEPENDS ${corpus}/*)
  if(seeds)
    add_test(NAME ${name}_seeds COMMAND ${name} ${seeds})
    set_tests_properties(${name}_seeds PROPERTIES TIMEOUT 120 LABELS fuzz
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# nivra_sanitize_skip(<test> [FUNCTIONS f ...])
# In a sanitized build, leaves out a test that cannot run under the
# sanitizers: it gets the label no-sanitize, which tools/sanitize.sh skips.
# With FUNCTIONS only those test functions are left out: the rest of the
# QtTest executable runs as <test>_sanitized, in the test's own environment.
# Call it where the test is added.
function(nivra_sanitize_skip name)
  if(NOT (NIVRA_SANITIZE OR NIVRA_FUZZ))
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "FUNCTIONS" ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS no-sanitize)
  if(ARG_FUNCTIONS)
    list(JOIN ARG_FUNCTIONS "\\;" skip)
    add_test(NAME ${name}_sanitized
             COMMAND ${CMAKE_COMMAND} -DTEST_EXE=$<TARGET_FILE:${name}> "-DSKIP=${skip}"
                     -P ${PROJECT_SOURCE_DIR}/cmake/RunTestExcept.cmake)
    get_test_property(${name} ENVIRONMENT environment)
    get_test_property(${name} TIMEOUT timeout)
    set_tests_properties(${name}_sanitized PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${timeout})
  endif()
endfunction()
