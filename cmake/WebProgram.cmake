# The game linked for the browser: jetlane.js, jetlane.wasm and jetlane.data (the fonts), which a page
# loads after setting up `Module` with its canvas. WebGL 2 is OpenGL ES 3.0 straight away; OpenAL plays
# through Web Audio; saved files live on IndexedDB (src/platform/src/web/page.js).
set(JETLANE_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "The font the web build ships")
set(JETLANE_TITLE_FONT_FILE /usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf
    CACHE FILEPATH "The titles' font the web build ships")
set(JETLANE_PAGE_SCRIPT ${PROJECT_SOURCE_DIR}/src/platform/src/web/page.js)
set_target_properties(jetlane PROPERTIES SUFFIX ".js")
target_link_options(
  jetlane PRIVATE
  # emscripten's own SDL would come in otherwise.
  -sUSE_SDL=0
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  "-sEXPORTED_FUNCTIONS=_main,_jetlane_request,_jetlane_back,_jetlane_page_hidden"
  "-sEXPORTED_RUNTIME_METHODS=ccall"
  --pre-js ${JETLANE_PAGE_SCRIPT}
  # SDL's base path in the browser is the root, where the game looks for fonts/.
  # Each pair kept whole: CMake drops a repeated option otherwise.
  "SHELL:--preload-file ${JETLANE_FONT_FILE}@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${JETLANE_TITLE_FONT_FILE}@/fonts/BebasNeue-Bold.otf")
set_property(TARGET jetlane APPEND PROPERTY LINK_DEPENDS ${JETLANE_PAGE_SCRIPT})
