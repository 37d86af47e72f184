# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(nivra_dictwin PRIVATE ${CMAKE_CURRENT_LIST_DIR}/headingpictures.cpp)
