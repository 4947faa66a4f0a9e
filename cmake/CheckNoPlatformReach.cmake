# Fails when game code reaches for what only the platform layer may know: a file path, a file
# opened by name, or an environment variable. On a phone files come from the package's assets and
# the app's private folder, which only src/platform knows how to find.
#   cmake -DSOURCE_DIRS="dir;dir" -P CheckNoPlatformReach.cmake
if(NOT SOURCE_DIRS)
  message(FATAL_ERROR "CheckNoPlatformReach: give SOURCE_DIRS")
endif()

# What opens, names or looks up a file or the environment.
set(FORBIDDEN
    "getenv" "setenv" "putenv" "environ\\b" "<filesystem>" "std::filesystem" "<fstream>" "fopen"
    "freopen" "SDL_RWFromFile" "SDL_GetPrefPath" "SDL_GetBasePath" "sqlite3_open" "TTF_OpenFont\\b"
    "\"/(usr|etc|home|tmp|var|opt)/" "\"[A-Za-z]:\\\\\\\\")

set(found "")
foreach(dir IN LISTS SOURCE_DIRS)
  if(NOT IS_DIRECTORY "${dir}")
    message(FATAL_ERROR "CheckNoPlatformReach: ${dir} is no folder")
  endif()
  file(GLOB_RECURSE sources "${dir}/*.h" "${dir}/*.cc")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      foreach(pattern IN LISTS FORBIDDEN)
        if(line MATCHES "${pattern}")
          string(APPEND found "\n  ${source}:${number}: ${line}")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "Game code reads a path or the environment; ask the platform layer instead:${found}")
endif()
