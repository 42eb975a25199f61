# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's pictures are the same bytes whatever the user's locale:
# a German one (decimal comma) draws the legend's and the contours' values as
# C does.
#   cmake -DCLI=... -DWORK=... -P CheckPicturesLocale.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CLI} generate --electrons 9 --seed 3 -o ${WORK}/nine.isc OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
foreach(locale C de_DE.UTF-8)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} LANG=${locale} LANGUAGE=
                          ${CLI} relax ${WORK}/nine.isc --legend --contours 0.25 --scale 2
                          --potential-png ${WORK}/potential-${locale}.png --field-png ${WORK}/field-${locale}.png
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(map potential field)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${map}-C.png ${WORK}/${map}-de_DE.UTF-8.png
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "the ${map} picture differs in a German locale from the C locale's")
  endif()
endforeach()
