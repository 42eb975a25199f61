# SPDX-License-Identifier: GPL-3.0-or-later
# Every option a program's --help lists has its own entry in its manual page:
# a tag line of its own in the rendered page, not words run into the
# paragraph before (as an entry without its .TP would be).
#   cmake -DMANDOC=... -DPROGRAM=... -DPAGE=... [-DCOMMANDS="a;b"] -P CheckManualPages.cmake
string(ASCII 8 backspace)
execute_process(COMMAND ${MANDOC} -Tascii ${PAGE} OUTPUT_VARIABLE page COMMAND_ERROR_IS_FATAL ANY)
# mandoc draws bold and underline by overstriking: keep the last character.
string(REGEX REPLACE "[^\n]${backspace}" "" page "${page}")

if(NOT COMMANDS)
  set(COMMANDS "-")  # a program without commands: its own --help
endif()
set(missing "")
foreach(command IN LISTS COMMANDS)
  if(command STREQUAL "-")
    set(command "")
  endif()
  execute_process(COMMAND ${PROGRAM} ${command} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${command} --help failed (${status})")
  endif()
  string(REGEX MATCHALL "\n  -[-a-z]+" options "\n${help}")
  if(NOT options)
    message(FATAL_ERROR "${PROGRAM} ${command} --help lists no options")
  endif()
  foreach(option IN LISTS options)
    string(STRIP "${option}" option)
    if(NOT page MATCHES "\n       ${option}[ ,\n]")
      list(APPEND missing "${option} (${command})")
    endif()
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR "${PAGE}: no entry of its own for ${missing}")
endif()
