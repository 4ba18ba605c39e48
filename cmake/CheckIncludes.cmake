# Include floors: fails when a source includes what its folder must not reach.
#
#   cmake -DROOT=<tree> -DRULES=<rules file> -P CheckIncludes.cmake
#
# Each line of the rules file is "FOLDER...: FORBIDDEN..." with paths from
# the top of the tree, separated by blanks; '#' starts a comment. Every
# .h, .hpp, .cpp and .c file below each FOLDER is read, and an include whose
# path starts with a FORBIDDEN prefix is reported. A quoted include that
# names a file beside the includer ("../shell/x.h") is taken by where it
# leads, so a relative path cannot slip past a rule.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT RULES)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -DRULES=<rules file> -P CheckIncludes.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
if(NOT EXISTS "${RULES}")
  message(FATAL_ERROR "no rules file ${RULES}")
endif()

# The path an include leads to, from the top of the tree.
function(resolve_include includer path out)
  set(result "${path}")
  if(NOT path MATCHES "^<")
    string(REGEX REPLACE "^\"|\"$" "" bare "${path}")
    set(result "${bare}")
    get_filename_component(dir "${includer}" DIRECTORY)
    if(EXISTS "${dir}/${bare}")
      get_filename_component(beside "${dir}/${bare}" ABSOLUTE)
      file(RELATIVE_PATH result "${ROOT}" "${beside}")
    endif()
  else()
    string(REGEX REPLACE "^<|>$" "" result "${path}")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

file(STRINGS "${RULES}" rule_lines)
set(broken 0)
set(checked 0)
foreach(line IN LISTS rule_lines)
  string(REGEX REPLACE "#.*$" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([^:]+):(.+)$")
    message(FATAL_ERROR "rule without ':' in ${RULES}: ${line}")
  endif()
  set(left "${CMAKE_MATCH_1}")
  set(right "${CMAKE_MATCH_2}")
  string(REGEX MATCHALL "[^ \t]+" folders "${left}")
  string(REGEX MATCHALL "[^ \t]+" forbidden "${right}")
  foreach(folder IN LISTS folders)
    if(NOT IS_DIRECTORY "${ROOT}/${folder}")
      message(FATAL_ERROR "rule names a folder that is not there: ${folder}")
    endif()
    file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp"
         "${ROOT}/${folder}/*.c")
    foreach(source IN LISTS sources)
      math(EXPR checked "${checked} + 1")
      file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(include IN LISTS includes)
        if(NOT include MATCHES "include[ \t]*(<[^>]*>|\"[^\"]*\")")
          continue()
        endif()
        resolve_include("${source}" "${CMAKE_MATCH_1}" target)
        foreach(prefix IN LISTS forbidden)
          string(FIND "${target}" "${prefix}" at)
          if(at EQUAL 0)
            file(RELATIVE_PATH shown "${ROOT}" "${source}")
            message(STATUS "${shown}: includes ${target}, which ${folder}/ must not reach (${prefix})")
            math(EXPR broken "${broken} + 1")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) run against the floors of ${RULES}")
endif()
message(STATUS "${checked} sources read, every include within its floor")
