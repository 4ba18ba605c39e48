# The include check on a small tree: it names every include that breaks a
# rule (a straight path, a relative one, an angled one) and no other, and
# passes once they are gone.
#   cmake -DCHECK=<CheckIncludes.cmake> -DWORK=<scratch folder> -P CheckIncludesTest.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
function(source path text)
  file(WRITE "${WORK}/${path}" "${text}\n")
endfunction()

source(rules.txt "# a comment\nplatform module: wx/\nmodule/curves module/paracard: module/shell/  # trailing comment")
source(module/shell/view/View.h "#pragma once")
source(module/shell/document/Doc.cpp "#include \"module/curves/Curve.h\"")
source(module/curves/Curve.h "#pragma once\n#include <vector>\n#include \"module/objects/base/PlotContext.h\"")
source(module/curves/Straight.cpp "int a;\n  #  include \"module/shell/document/Doc.h\"")
source(module/paracard/Relative.h "#include \"../shell/view/View.h\"")
source(platform/Gui.cpp "#include <wx/frame.h>")
source(platform/Fine.cpp "#include <vector>  // wx/ named in a comment only")

function(run_check out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -DRULES=${WORK}/rules.txt -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

set(failures "")

run_check(result text)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with broken floors:\n${text}")
endif()
foreach(bad "module/curves/Straight.cpp: includes module/shell/document/Doc.h"
            "module/paracard/Relative.h: includes module/shell/view/View.h" "platform/Gui.cpp: includes wx/frame.h")
  string(FIND "${text}" "${bad}" at)
  if(at LESS 0)
    string(APPEND failures "\n  not reported: ${bad}")
  endif()
endforeach()
foreach(good "Doc.cpp:" "Curve.h:" "Fine.cpp:")
  string(FIND "${text}" "${good}" at)
  if(NOT at LESS 0)
    string(APPEND failures "\n  reported though it keeps the rules: ${good}")
  endif()
endforeach()
string(FIND "${text}" "3 include(s)" at)
if(at LESS 0)
  string(APPEND failures "\n  the count of broken includes is not 3")
endif()

file(REMOVE "${WORK}/module/curves/Straight.cpp" "${WORK}/module/paracard/Relative.h" "${WORK}/platform/Gui.cpp")
run_check(result clean)
if(NOT result EQUAL 0)
  string(APPEND failures "\n  a tree within its floors failed:\n${clean}")
endif()

if(failures)
  message(FATAL_ERROR "include check:${failures}\n--- its report on the broken tree:\n${text}")
endif()
