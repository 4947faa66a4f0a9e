# The libraries of the web build. SDL2, SDL2_ttf, SDL2_image and SQLite are compiled for wasm by
# scripts/build-web-deps into one prefix and found by their pkg-config files there; OpenAL (over Web
# Audio) and OpenGL ES 3.0 (over WebGL 2) come with emscripten; glm, nlohmann-json and CLI11 are
# headers only, the desktop's own, seen through a folder that holds nothing else of the host's.
#   -DJETLANE_WEB_PREFIX=<prefix> -DJETLANE_WEB_HEADERS=<folder>   (scripts/build-web passes both)
if(NOT IS_DIRECTORY "${JETLANE_WEB_PREFIX}/lib/pkgconfig" OR NOT IS_DIRECTORY "${JETLANE_WEB_HEADERS}")
  message(FATAL_ERROR "The web build needs JETLANE_WEB_PREFIX and JETLANE_WEB_HEADERS: build it with scripts/build-web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${JETLANE_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${JETLANE_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)

add_library(jetlane_web_headers INTERFACE)
target_include_directories(jetlane_web_headers SYSTEM INTERFACE "${JETLANE_WEB_HEADERS}")
foreach(name glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${name} ALIAS jetlane_web_headers)
endforeach()

# emscripten links these by name: nothing to find.
add_library(jetlane_web_platform INTERFACE)
target_link_libraries(jetlane_web_platform INTERFACE openal idbfs.js)
# libc++ 13 keeps the coroutine types under std::experimental, and its compiler says so on each use.
target_compile_options(jetlane_web_platform INTERFACE -Wno-deprecated-experimental-coroutine)
set(JETLANE_PLATFORM_LIBRARIES jetlane_web_platform)
