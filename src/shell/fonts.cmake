# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(nivra_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/appfonts.h
  ${CMAKE_CURRENT_LIST_DIR}/appfonts.cpp)
