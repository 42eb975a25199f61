# SPDX-License-Identifier: GPL-3.0-or-later
# Fails if an energy or grid kernel object holds a fused multiply-add: it
# rounds once where the baseline build rounds twice, so a kernel using one
# would not give the same bits as the others. Run with -DOBJDUMP=... and
# -DOBJECTS=<the object files of the core libraries holding kernels>.
set(checked 0)
foreach(object IN LISTS OBJECTS)
  if(NOT object MATCHES "(Energy|FieldKernels)[A-Za-z0-9]*\\.cpp\\.o$")
    continue()
  endif()
  execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${object} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot disassemble ${object}")
  endif()
  string(REGEX MATCHALL "[ \t]v?fn?m(add|sub)[0-9a-z]*" found "${listing}")
  if(found)
    list(REMOVE_DUPLICATES found)
    message(FATAL_ERROR "${object} holds fused multiply-adds:${found}")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked LESS 8)
  message(FATAL_ERROR "found only ${checked} kernel objects among: ${OBJECTS}")
endif()
message(STATUS "${checked} kernel objects, no fused multiply-add")
