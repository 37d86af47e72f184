# SPDX-License-Identifier: GPL-3.0-or-later
# The generated Kruti Dev compatible font and the start-up font set-up.
nivra_test(test_legacyhindifont
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_legacyhindifont.cpp ${PROJECT_SOURCE_DIR}/tools/fonts/inkcompare.cpp
  LIBS nivra_shell)
target_include_directories(test_legacyhindifont PRIVATE ${PROJECT_SOURCE_DIR}/tools/fonts)
add_dependencies(test_legacyhindifont nivra_fonts)

nivra_test(test_appfonts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_appfonts.cpp LIBS nivra_shell)
add_dependencies(test_appfonts nivra_fonts)
