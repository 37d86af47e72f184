nivra_test(test_headingpictures SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_headingpictures.cpp LIBS nivra_dictwin)
