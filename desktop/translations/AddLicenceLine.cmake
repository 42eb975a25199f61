# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line back into each Qt Linguist file of FILES (a list), on
# the line after the XML declaration, where lupdate leaves it out.
foreach(file IN LISTS FILES)
  file(READ ${file} text)
  string(FIND "${text}" "SPDX-License-Identifier" found)
  if(found EQUAL -1)
    string(REGEX REPLACE "^(<\\?xml[^\n]*\n)" "\\1<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n" text "${text}")
    file(WRITE ${file} "${text}")
  endif()
endforeach()
