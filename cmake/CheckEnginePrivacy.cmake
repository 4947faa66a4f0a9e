# Fails when code above the engine reaches past its public headers. Every target above the engine has
# src/ on its include path, so any file under src/platform can be named by some string: this check
# forbids the strings that name the engine's folders and the short ones that name its private headers
# (which find them wherever that folder is on the include path). The engine's own tests may use the
# headers it keeps to itself (their target has its private folder), and so may a benchmark of one of
# them, named by its file; a public header may not, or nothing above the engine could include it.
#   cmake -DENGINE_DIR=src/platform -DSOURCE_DIRS="dir;dir" [-DSKIP_DIRS="dir;dir"]
#         [-DENGINE_TEST_DIRS="dir-or-file;dir-or-file"] -P CheckEnginePrivacy.cmake
cmake_policy(VERSION 3.22)
if(NOT ENGINE_DIR OR NOT SOURCE_DIRS)
  message(FATAL_ERROR "CheckEnginePrivacy: give ENGINE_DIR and SOURCE_DIRS")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/QuotedIncludes.cmake)
set(public_dir "${ENGINE_DIR}/include")
set(private_dir "${ENGINE_DIR}/src")

set(found "")
macro(report source number included why)
  string(APPEND found "\n  ${source}:${number}: \"${included}\" ${why}")
endmacro()

# A public header includes only public ones.
jetlane_sources(public_headers "${public_dir}" "")
foreach(source IN LISTS public_headers)
  jetlane_quoted_includes(includes "${source}")
  foreach(entry IN LISTS includes)
    jetlane_split_include("${entry}" number included)
    if(EXISTS "${private_dir}/${included}")
      report("${source}" ${number} "${included}" "is private to the engine, so this public header is not usable")
    endif()
  endforeach()
endforeach()

jetlane_sources(sources "${SOURCE_DIRS}" "${SKIP_DIRS}")
foreach(source IN LISTS sources)
  set(engine_test FALSE)
  foreach(dir IN LISTS ENGINE_TEST_DIRS)
    string(FIND "${source}" "${dir}/" at)
    if(at EQUAL 0 OR source STREQUAL dir)
      set(engine_test TRUE)
    endif()
  endforeach()
  jetlane_quoted_includes(includes "${source}")
  foreach(entry IN LISTS includes)
    jetlane_split_include("${entry}" number included)
    if(included MATCHES "^platform/(src|include)/")
      report("${source}" ${number} "${included}" "names the engine's folders; include \"platform/<module>/...\"")
    elseif(NOT engine_test AND EXISTS "${private_dir}/${included}")
      report("${source}" ${number} "${included}" "is private to the engine")
    endif()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "Code reaches past the engine's public headers:${found}")
endif()
