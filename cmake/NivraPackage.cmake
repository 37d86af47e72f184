# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: from a build folder configured with
# -DCMAKE_INSTALL_PREFIX=/usr, `cpack -G DEB` (or tools/package.sh) writes
# nivra_<version>_<arch>.deb holding what `cmake --install` would install.

set(CPACK_PACKAGE_NAME nivra)
set(CPACK_PACKAGE_VENDOR "Nivra developers")
set(CPACK_PACKAGE_CONTACT "Nivra developers <nivra@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hindi-English and English-Hindi dictionary")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/nivra/nivra")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# The programs are built with debugging information; the package goes without.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library dependencies are read off the programs by dpkg-shlibdeps (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description; CPack puts the summary line above it, starts each
# line with a space and writes an empty line as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Nivra is a desktop dictionary with two windows, Hindi to English and
English to Hindi, sharing one password-protected word store. The word list
follows each letter typed, and words can be added and corrected.

Hindi is typed phonetically, with a Devanagari keyboard layout or input
method, or on an on-screen keyboard, and copied to and from other programs
as Unicode Devanagari. The store keeps it in the Kruti Dev 010 encoding;
the nivra-krutidev command converts text between that and Unicode.

The package ships with the words of the FreeDict English-Hindi dictionary.")

# Debian keeps a package's changes in usr/share/doc/<package>/changelog.gz;
# ours are written by hand in debian/changelog, newest first.
set(NIVRA_CHANGELOG ${PROJECT_SOURCE_DIR}/debian/changelog)
file(STRINGS ${NIVRA_CHANGELOG} changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^nivra \\(${PROJECT_VERSION}\\) ")
  message(WARNING "debian/changelog does not begin with version ${PROJECT_VERSION}: ${changelog_head}")
endif()
set(changelog_gz ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
  COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" sh ${NIVRA_CHANGELOG} ${changelog_gz}
  DEPENDS ${NIVRA_CHANGELOG}
  VERBATIM)
add_custom_target(nivra_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/nivra)

include(CPack)
