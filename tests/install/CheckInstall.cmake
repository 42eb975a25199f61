# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder and checks that the programs, the
# desktop entry, the icon, the file type, the metadata, the manual pages and
# the notices land where a desktop and a software centre find them.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DMODULE_DIR=lib/ionoscape -P CheckInstall.cmake
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${STAGE}"
                        ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(path bin/ionoscape bin/ionoscape-cli ${MODULE_DIR}/ionoscape-pictures.so share/applications/ionoscape.desktop
             share/icons/hicolor/scalable/apps/ionoscape.svg share/man/man1/ionoscape.1.gz
             share/man/man1/ionoscape-cli.1.gz share/mime/packages/ionoscape.xml
             share/metainfo/org.ionoscape.ionoscape.metainfo.xml share/doc/ionoscape/THIRD-PARTY.md
             share/doc/ionoscape/copyright share/doc/ionoscape/changelog.Debian.gz)
  if(NOT EXISTS "${STAGE}/usr/${path}")
    message(FATAL_ERROR "install left out /usr/${path}")
  endif()
endforeach()
file(STRINGS "${STAGE}/usr/share/applications/ionoscape.desktop" exec REGEX "^Exec=")
if(NOT exec MATCHES "^Exec=ionoscape( |$)")
  message(FATAL_ERROR "the desktop entry does not start ionoscape: ${exec}")
endif()
# The installed command line finds its picture module.
execute_process(COMMAND "${STAGE}/usr/bin/ionoscape-cli" exact "${ISC}" --potential-png "${STAGE}/exact.png"
                RESULT_VARIABLE status ERROR_VARIABLE problem OUTPUT_QUIET)
if(NOT status EQUAL 0 OR NOT EXISTS "${STAGE}/exact.png")
  message(FATAL_ERROR "the installed ionoscape-cli wrote no picture: ${problem}")
endif()
file(REMOVE_RECURSE "${STAGE}")
