# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(nivra_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/appfonts.h
  ${CMAKE_CURRENT_LIST_DIR}/appfonts.cpp)
# The font configuration is loaded ahead of Qt's first use of it.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
target_link_libraries(nivra_shell PRIVATE PkgConfig::FONTCONFIG)
