# SPDX-License-Identifier: GPL-3.0-or-later
# The layers check on small trees written here: a tree that keeps the table
# passes; each kind of break fails, naming file:line and what it would need.
# Usage: cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)

set(table_rows
    "core/settings :"
    "core/model : core/settings"
    "desktop/common : core/* qt"
    "desktop/views : desktop/common core/* qt"
    "desktop/app : desktop/views desktop/common core/* qt")

# A tree of one case: the table (with EXTRA rows), the document showing ROWS
# (the table's own by default), and FILES as path=text pairs: "|" stands for a
# line end, "<sc>" for a semicolon and "<lb>" for "[", which a list would eat.
function(write_tree name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXTRA;ROWS;FILES")
  set(root ${WORK}/${name})
  file(REMOVE_RECURSE ${root})
  set(rows ${table_rows} ${arg_EXTRA})
  list(JOIN rows "\n" table)
  file(WRITE ${root}/docs/layers.txt "# a table\n${table}\n")
  if(NOT arg_ROWS)
    set(arg_ROWS ${rows})
  endif()
  list(JOIN arg_ROWS "\n" shown)
  file(WRITE ${root}/docs/ARCHITECTURE.md "# House\n\n<!-- the rows of docs/layers.txt -->\n```text\n${shown}\n```\n")
  foreach(pair IN LISTS arg_FILES)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${pair}")
    string(REPLACE "|" "\n" text "${CMAKE_MATCH_2}")
    string(REPLACE "<sc>" ";" text "${text}")
    string(REPLACE "<lb>" "[" text "${text}")
    file(WRITE ${root}/${CMAKE_MATCH_1} "${text}\n")
  endforeach()
endfunction()

set(failures "")
# run_case(NAME PASS|FAIL regex...): the check on tree NAME must pass or fail
# as said, and its output match every regex.
function(run_case name outcome)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK}/${name} -DFOLDERS=core\\;desktop -P ${CHECK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}")
  string(REGEX REPLACE "\n +" " " all "${all}")  # CMake wraps its messages
  if(outcome STREQUAL "PASS" AND NOT status EQUAL 0)
    list(APPEND failures "${name}: the check failed on a tree that keeps the table:\n${all}")
  elseif(outcome STREQUAL "FAIL" AND status EQUAL 0)
    list(APPEND failures "${name}: the check passed a tree that breaks the table:\n${all}")
  endif()
  foreach(expected IN LISTS ARGN)
    if(NOT all MATCHES "${expected}")
      list(APPEND failures "${name}: the output lacks \"${expected}\":\n${all}")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Down the arrows, through a folder wildcard, Qt where allowed, a moc output.
write_tree(keeps_the_table FILES
  "core/settings/Settings.h=// a header"
  "core/model/Model.cpp=#include \"core/model/Model.h\"|#include \"core/settings/Settings.h\""
  "desktop/views/View.cpp=#include <QWidget>|#include \"desktop/common/Prompts.h\"|#include \"core/model/Model.h\"|#include \"View.moc\""
  "desktop/app/App.cpp=#include \"desktop/views/View.h\"|#include <vector>")
run_case(keeps_the_table PASS "follow docs/layers.txt")

# A view reaching into the application, and the core's bottom into the model:
# each named by file and line (counted past blank lines and lines a CMake list
# would split), with the arrow it would need; both are reported.
write_tree(points_up FILES
  "desktop/views/FieldView.cpp=// SPDX||static const char* kOdd = \"<lb><sc>\"<sc>|#include \"desktop/app/Globals.h\""
  "core/settings/Settings.cpp=#include \"core/settings/Settings.h\"|#include \"core/model/Model.h\"")
run_case(points_up FAIL "2 break"
  "desktop/views/FieldView.cpp:4: includes \"desktop/app/Globals.h\": desktop/views may not include desktop/app"
  "desktop/views -> desktop/app"
  "core/settings/Settings.cpp:2: includes \"core/model/Model.h\": core/settings may not include core/model")

# The same, written from the including file's folder.
write_tree(points_up_from_beside FILES
  "desktop/app/Globals.h=// a header"
  "desktop/views/FieldView.cpp=#include \"Beside.h\"|#include \"../app/Globals.h\""
  "desktop/views/Beside.h=// a header")
run_case(points_up_from_beside FAIL "1 break"
  "desktop/views/FieldView.cpp:2: includes \"desktop/app/Globals.h\": desktop/views may not include desktop/app")

write_tree(qt_in_the_core FILES "core/model/Model.cpp=#include <vector>|#include <QString>")
run_case(qt_in_the_core FAIL "core/model/Model.cpp:2: includes <QString>: core/model may not include Qt")

write_tree(unknown_folder FILES "desktop/app/App.cpp=#include \"core/physics/Law.h\"")
run_case(unknown_folder FAIL "desktop/app/App.cpp:1: includes \"core/physics/Law.h\", which is in no layer")

write_tree(cycle EXTRA "core/settings : core/model" FILES "core/model/Model.cpp=// nothing")
run_case(cycle FAIL "core/settings reaches itself" "core/model reaches itself")

write_tree(document_behind ROWS "core/settings :" "core/model : core/settings" FILES "core/model/Model.cpp=// nothing")
run_case(document_behind FAIL "docs/ARCHITECTURE.md: its rows of the layers table differ")

if(failures)
  list(JOIN failures "\n\n" text)
  message(FATAL_ERROR "${text}")
endif()
