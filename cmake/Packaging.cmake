# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of what cmake/Install.cmake installs:
#   cpack -G DEB --config build/CPackConfig.cmake   (or: cmake --build build --target package)
# makes ionoscape_<version>-<release>_<arch>.deb, its binaries stripped and its
# dependencies read off the libraries they link (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ionoscape)
set(CPACK_PACKAGE_VENDOR "The Ionoscape developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool: electrons in a charged square, potential and field maps")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A student places 1 to 128 electrons inside a square whose four walls carry
adjustable charges, watches simulated annealing move them toward the
arrangement of least energy, and then sees the electrostatic potential and
the field that arrangement produces, drawn as colour maps that animate while
they are computed. A command-line companion, ionoscape-cli, makes the same
pictures for handouts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${IONOSCAPE_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${IONOSCAPE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations (the standard buttons) are data, which no library
# linked names; the libraries' dependencies are added to this one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
include(CPack)
