# SPDX-License-Identifier: GPL-3.0-or-later
# Installation: the two programs, a desktop entry and icon so the program shows
# in a desktop's menu, the .isc type so file managers offer it, the metadata a
# software centre lists, the two manual pages, the third-party notices and the
# Debian copyright and changelog in the documentation folder.
include(GNUInstallDirs)
find_program(GZIP gzip REQUIRED)

# ionoscape_gzip(OUT SOURCE): OUT is SOURCE compressed as Debian ships
# documentation: gzip -9n (no name, no time, so every build has the same bytes).
function(ionoscape_gzip out source)
  get_filename_component(plain ${out} NAME_WLE)
  get_filename_component(folder ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${plain}
                     COMMAND ${GZIP} -9nf ${folder}/${plain}
                     DEPENDS ${source} VERBATIM)
endfunction()

set(IONOSCAPE_PACKAGE_MAINTAINER "The Ionoscape developers <ionoscape@example.org>"
    CACHE STRING "Name and address in the Debian package and its changelog")
set(IONOSCAPE_DEB_RELEASE 1)
set(IONOSCAPE_DEB_VERSION ${PROJECT_VERSION}-${IONOSCAPE_DEB_RELEASE})

set(compressed ${PROJECT_BINARY_DIR}/compressed)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${compressed}/source/changelog.Debian @ONLY)
ionoscape_gzip(${compressed}/changelog.Debian.gz ${compressed}/source/changelog.Debian)
ionoscape_gzip(${compressed}/ionoscape.1.gz ${PROJECT_SOURCE_DIR}/desktop/res/ionoscape.1)
ionoscape_gzip(${compressed}/ionoscape-cli.1.gz ${PROJECT_SOURCE_DIR}/cli/ionoscape-cli.1)
add_custom_target(ionoscape_compressed ALL
                  DEPENDS ${compressed}/changelog.Debian.gz ${compressed}/ionoscape.1.gz ${compressed}/ionoscape-cli.1.gz)

set(res ${PROJECT_SOURCE_DIR}/desktop/res)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/ionoscape)
install(TARGETS ionoscape ionoscape-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ionoscape_pictures LIBRARY DESTINATION ${IONOSCAPE_PICTURE_MODULE_INSTALL_DIR})
install(FILES ${res}/ionoscape.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${res}/ionoscape.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${res}/ionoscape-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ionoscape.xml)
install(FILES ${res}/org.ionoscape.ionoscape.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${compressed}/ionoscape.1.gz ${compressed}/ionoscape-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/THIRD-PARTY.md ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${compressed}/changelog.Debian.gz DESTINATION ${docdir})
