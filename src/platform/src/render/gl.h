// The OpenGL API the renderer draws with, and what kind of context is current. The desktop loads
// it through libepoxy, which answers either way; the web's WebGL 2 is OpenGL ES 3.0 and nothing
// else, its calls linked straight to the browser's, so there is nothing to load.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine {

// Desktop OpenGL (true) or OpenGL ES (false).
inline bool GlIsDesktop() {
#if defined(__EMSCRIPTEN__)
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

// The context's version times ten: 33 for OpenGL 3.3, 30 for OpenGL ES 3.0.
inline int GlVersion() {
#if defined(__EMSCRIPTEN__)
  return 30;
#else
  return epoxy_gl_version();
#endif
}

// Whether the context can be told that a buffer's contents are no longer needed: OpenGL ES 3.0 and
// OpenGL 4.3 have it; an older desktop context just keeps them.
inline bool GlCanInvalidate() {
  return !GlIsDesktop() || GlVersion() >= 43;
}

}  // namespace engine
