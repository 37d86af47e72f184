# SPDX-License-Identifier: GPL-3.0-or-later
# nivra_library(<name> SOURCES ... [DEPENDS nivra_x ...] [QT Widgets Network ...])
# A static library nivra_<name> for one subsystem; headers are included as "<name>/file.h".
function(nivra_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;QT" ${ARGN})
  add_library(nivra_${name} STATIC ${ARG_SOURCES})
  target_include_directories(nivra_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(nivra_${name} PRIVATE -Wall -Wextra)
  foreach(q IN LISTS ARG_QT)
    target_link_libraries(nivra_${name} PUBLIC Qt6::${q})
  endforeach()
  if(ARG_DEPENDS)
    target_link_libraries(nivra_${name} PUBLIC ${ARG_DEPENDS})
  endif()
endfunction()

# nivra_shipped_files(<target> <folder> FILES ...)
# Copies files beside this CMakeLists.txt into the program folder's <folder>
# at build time (target <target> builds them all) and installs that folder
# with the program's shared data.
function(nivra_shipped_files target folder)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(dir ${NIVRA_PROGRAM_DIR}/${folder})
  set(copies)
  foreach(file IN LISTS ARG_FILES)
    add_custom_command(
      OUTPUT ${dir}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${dir}/${file}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${file}
      VERBATIM)
    list(APPEND copies ${dir}/${file})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${copies})
  install(DIRECTORY ${dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nivra/${folder})
endfunction()

# nivra_test(<name> SOURCES ... LIBS ... [TIMEOUT s])
# A QtTest executable registered with CTest; runs headless with its own
# runtime and config folders so no test touches the user's settings.
function(nivra_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(scratch ${CMAKE_BINARY_DIR}/test-scratch/${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${scratch}/runtime;XDG_CONFIG_HOME=${scratch}/config;NIVRA_TEST_SCRATCH=${scratch};NIVRA_PROGRAM_DIR=${NIVRA_PROGRAM_DIR}")
  file(MAKE_DIRECTORY ${scratch}/runtime ${scratch}/config)
  file(CHMOD ${scratch}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

# Runs an existing test executable again at fractional and double screen
# scales, optionally limited to some of its test functions:
#   nivra_scaled_test(<test> [FUNCTIONS f1 f2 ...])  ->  <test>_scale1.25, <test>_scale2
function(nivra_scaled_test name)
  cmake_parse_arguments(ARG "" "" "FUNCTIONS" ${ARGN})
  foreach(scale 1.25 2)
    set(scaled ${name}_scale${scale})
    add_test(NAME ${scaled} COMMAND ${name} ${ARG_FUNCTIONS})
    set(scratch ${CMAKE_BINARY_DIR}/test-scratch/${scaled})
    file(MAKE_DIRECTORY ${scratch}/runtime ${scratch}/config)
    file(CHMOD ${scratch}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_tests_properties(${scaled} PROPERTIES TIMEOUT 120
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale};XDG_RUNTIME_DIR=${scratch}/runtime;XDG_CONFIG_HOME=${scratch}/config;NIVRA_PROGRAM_DIR=${NIVRA_PROGRAM_DIR}")
  endforeach()
endfunction()
