# What the layering checks read of a source: its quoted #include lines, with their line numbers, so a
# failure names the line to change.

# Every .h and .cc under the folders, leaving out those under any of the skipped ones.
function(jetlane_sources out dirs skipped)
  set(sources "")
  foreach(dir IN LISTS dirs)
    if(NOT IS_DIRECTORY "${dir}")
      message(FATAL_ERROR "${dir} is no folder")
    endif()
    file(GLOB_RECURSE found "${dir}/*.h" "${dir}/*.cc")
    list(APPEND sources ${found})
  endforeach()
  foreach(skip IN LISTS skipped)
    list(FILTER sources EXCLUDE REGEX "^${skip}/")
  endforeach()
  set(${out} "${sources}" PARENT_SCOPE)
endfunction()

# "<line>|<included string>" for each quoted #include of the source, in order.
function(jetlane_quoted_includes out source)
  file(STRINGS "${source}" lines)
  set(found "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      list(APPEND found "${number}|${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Splits one entry of jetlane_quoted_includes into its line number and included string.
macro(jetlane_split_include entry number_var included_var)
  string(REGEX MATCH "^([0-9]+)\\|(.*)$" _ "${entry}")
  set(${number_var} "${CMAKE_MATCH_1}")
  set(${included_var} "${CMAKE_MATCH_2}")
endmacro()
