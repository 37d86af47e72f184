target_sources(nivra_dictwin PRIVATE ${CMAKE_CURRENT_LIST_DIR}/headingpictures.cpp)
