// Draws a frame of the game: the current camera's view of the scene, into a smaller framebuffer when
// the render scale asks for it and stretched over the screen, then every canvas on top at full
// resolution. One per GL context; it reads the scene and the UI and changes neither.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/render/scaled_target.h"
#include "platform/render/ui_renderer.h"
#include "platform/render/ui_tweens.h"
#include "platform/render/world_renderer.h"
#include "platform/render/world_style.h"

namespace engine {

class Camera;
class UiSystem;

class Renderer {
 public:
  static constexpr float kMinRenderScale = 0.25f;

  struct FrameStats {
    int drawCalls = 0;
    size_t meshInstances = 0;
    int64_t labelRebuilds = 0;  // since the renderer was made
  };

  // Null, after logging why, when the current context is older than GL 3.3 or GLES 3.0. Its shaders
  // are still compiling: Ready() waits for them, before the first frame, so that the work done in
  // between overlaps the driver's.
  static std::unique_ptr<Renderer> Create();
  // False, after logging why, when a shader does not build.
  bool Ready();

  // The share of the screen's resolution the 3D view is drawn at, kept in [0.25, 1].
  void SetRenderScale(float scale);
  WorldStyle& style() { return style_; }
  UiTweens& tweens() { return tweens_; }

  void Render(UiSystem& ui, glm::ivec2 screen);
  // What was just drawn, top row first, four bytes a pixel with opaque alpha; read before the swap.
  std::vector<uint8_t> ReadPixels(glm::ivec2 screen) const;
  const FrameStats& stats() const { return stats_; }

 private:
  Renderer() = default;
  void Collect(const Camera* camera, glm::ivec2 screen);
  // The size the 3D view is drawn at, before the render scale's framebuffer is known to work.
  glm::ivec2 ScaledSize(glm::ivec2 screen) const;
  void DrawWorld(const Camera& camera, glm::ivec2 screen);

  WorldRenderer world_;
  UiRenderer ui_;
  ScaledTarget scaled_;
  UiTweens tweens_;
  WorldStyle style_;
  float renderScale_ = 1;
  FrameStats stats_;
};

}  // namespace engine
