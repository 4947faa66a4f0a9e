# Fails when the renderer uses a GL function or constant that OpenGL ES 3.0 does not have, so the
# game keeps drawing on a phone what it draws on the desktop.
#   cmake -DSOURCE_DIRS="dir;dir" -DGLES3_HEADER=/usr/include/GLES3/gl3.h -P CheckGlesCalls.cmake
if(NOT SOURCE_DIRS OR NOT EXISTS "${GLES3_HEADER}")
  message(FATAL_ERROR "CheckGlesCalls: give SOURCE_DIRS and the GLES3_HEADER that exists")
endif()

file(READ "${GLES3_HEADER}" header)
set(missing "")
foreach(dir IN LISTS SOURCE_DIRS)
  file(GLOB_RECURSE sources "${dir}/*.h" "${dir}/*.cc")
  foreach(source IN LISTS sources)
    file(READ "${source}" text)
    # A name of GL's own: not part of a longer one (SDL_GL_SetAttribute's constants are SDL's).
    string(REGEX MATCHALL "[^A-Za-z0-9_](gl[A-Z][A-Za-z0-9]*|GL_[A-Z0-9_]+)" uses "${text}")
    foreach(use IN LISTS uses)
      string(SUBSTRING "${use}" 1 -1 name)
      string(REGEX MATCH "[^A-Za-z0-9_]${name}[^A-Za-z0-9_]" declared "${header}")
      if(NOT declared)
        list(APPEND missing "${name} (${source})")
      endif()
    endforeach()
  endforeach()
endforeach()

list(REMOVE_DUPLICATES missing)
if(missing)
  list(JOIN missing "\n  " names)
  message(FATAL_ERROR "Not in OpenGL ES 3.0:\n  ${names}")
endif()
