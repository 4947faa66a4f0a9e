// Kept to prove the GL check catches desktop-only drawing: OpenGL ES has no polygon modes or quads.
#include <epoxy/gl.h>

void DrawWireframeQuad() {
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glDrawArrays(GL_QUADS, 0, 4);
}
