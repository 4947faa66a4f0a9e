// The smaller framebuffer the 3D view is drawn into when the render scale is below 1, stretched over
// the screen afterwards: fill-bound devices trade sharpness for frame rate while the HUD, drawn after
// at full resolution, stays crisp.
#pragma once

#include <glm/vec2.hpp>

#include "render/gl.h"

namespace engine {

class ScaledTarget {
 public:
  ScaledTarget() = default;
  ScaledTarget(const ScaledTarget&) = delete;
  ScaledTarget& operator=(const ScaledTarget&) = delete;
  ~ScaledTarget();

  // Binds the target for drawing, (re)allocating it at the given size. False, after logging once,
  // when the driver cannot make such a framebuffer; the caller then draws straight to the screen.
  bool Bind(glm::ivec2 size);
  // Stretches what was drawn over the screen's framebuffer and leaves that bound.
  void BlitToScreen(glm::ivec2 screen) const;

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0, 0};
  bool failed_ = false;
};

}  // namespace engine
