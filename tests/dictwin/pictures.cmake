# SPDX-License-Identifier: GPL-3.0-or-later
nivra_test(test_headingpictures SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_headingpictures.cpp LIBS nivra_dictwin)

# The help pages as built into the program folder: links lead to pages and
# places that exist, and nothing is fetched from outside or run.
if(TARGET nivra_help)
  add_test(NAME help_pages_links
           COMMAND ${CMAKE_COMMAND} -DHELP_DIR=${NIVRA_PROGRAM_DIR}/help -P ${CMAKE_CURRENT_LIST_DIR}/checkhelp.cmake)
endif()
