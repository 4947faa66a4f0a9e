# Fails when a layer of src/ includes a layer it may not: the engine (platform) includes nothing above
# it; the services include the engine; the race and the menu include the engine, the services and each
# other; the authored content wires them all; the program includes the engine, the services and the
# content, never a scene's components. A layer is an include string's first folder.
#   cmake -DSOURCE_ROOT=src -P CheckLayerArrows.cmake
cmake_policy(VERSION 3.22)
if(NOT IS_DIRECTORY "${SOURCE_ROOT}")
  message(FATAL_ERROR "CheckLayerArrows: give the SOURCE_ROOT folder that holds the layers")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/QuotedIncludes.cmake)

set(LAYERS platform services run menu assets app)
set(ALLOWED_platform platform)
set(ALLOWED_services platform services)
set(ALLOWED_run platform services run menu)
set(ALLOWED_menu ${ALLOWED_run})
set(ALLOWED_assets platform services run menu assets)
set(ALLOWED_app platform services assets app)

set(found "")
foreach(layer IN LISTS LAYERS)
  if(NOT IS_DIRECTORY "${SOURCE_ROOT}/${layer}")
    continue()
  endif()
  jetlane_sources(sources "${SOURCE_ROOT}/${layer}" "")
  foreach(source IN LISTS sources)
    jetlane_quoted_includes(includes "${source}")
    foreach(entry IN LISTS includes)
      jetlane_split_include("${entry}" number included)
      # A relative climb would name another layer without its folder coming first.
      if(included MATCHES "(^|/)\\.\\.(/|$)")
        string(APPEND found "\n  ${source}:${number}: \"${included}\" climbs out of its folder")
      elseif(included MATCHES "^([^/]+)/")
        set(target "${CMAKE_MATCH_1}")
        if(target IN_LIST LAYERS AND NOT target IN_LIST ALLOWED_${layer})
          string(APPEND found "\n  ${source}:${number}: ${layer} includes ${target}: \"${included}\"")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "A layer includes one it may not:${found}")
endif()
