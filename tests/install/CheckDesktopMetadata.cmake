# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry, the .isc file type and the software centre's metadata:
# each accepted by its own validator, and all three naming the same things.
#   cmake -DRES=desktop/res -DVERSION=x.y.z -DSCRATCH=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=...
#         -DUPDATE_MIME_DATABASE=... -P CheckDesktopMetadata.cmake
set(entry ${RES}/ionoscape.desktop)
set(types ${RES}/ionoscape-mime.xml)
set(metainfo ${RES}/org.ionoscape.ionoscape.metainfo.xml)

# desktop-file-validate exits 0 on hints (such as two main categories): any line fails.
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry} OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${entry}:\n${said}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${metainfo}
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR said MATCHES "\n?[EWIP]: ")
  message(FATAL_ERROR "appstreamcli validate ${metainfo}:\n${said}")
endif()

# The type the XML declares is the one the entry opens and the metadata provides.
file(READ ${types} xml)
string(REGEX MATCH "<mime-type type=\"([^\"]+)\"" _ "${xml}")
set(type ${CMAKE_MATCH_1})
file(STRINGS ${entry} mime REGEX "^MimeType=")
string(REPLACE "\\;" "," mime "${mime}")  # file(STRINGS) escapes the entry's semicolons
if(NOT mime MATCHES "[=,]${type},")
  message(FATAL_ERROR "${entry} does not open ${type}: ${mime}")
endif()
file(READ ${metainfo} component)
if(NOT component MATCHES "<mediatype>${type}</mediatype>")
  message(FATAL_ERROR "${metainfo} does not provide ${type}")
endif()
if(NOT component MATCHES "<launchable type=\"desktop-id\">ionoscape.desktop</launchable>")
  message(FATAL_ERROR "${metainfo} does not launch ionoscape.desktop")
endif()
# Every version released has its entry, newest first.
string(REGEX MATCH "<release version=\"([^\"]+)\"" _ "${component}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${metainfo}: the newest release is ${CMAKE_MATCH_1}, the program is ${VERSION}")
endif()

# The file type as a desktop's MIME database reads it: *.isc maps to it.
# The scratch folder stands for a data folder (/usr/share) on the search path.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/mime/packages)
file(COPY_FILE ${types} ${SCRATCH}/mime/packages/ionoscape.xml)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${SCRATCH} XDG_DATA_DIRS=${SCRATCH}
                        ${UPDATE_MIME_DATABASE} ${SCRATCH}/mime
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "update-mime-database refused ${types}:\n${said}")
endif()
file(STRINGS ${SCRATCH}/mime/globs2 globs REGEX ":${type}:")
if(NOT globs MATCHES "(^|;)[0-9]+:${type}:\\*\\.isc(;|$)")
  message(FATAL_ERROR "the MIME database does not map *.isc to ${type}: ${globs}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
