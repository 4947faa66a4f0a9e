// Draws a frame of the game: the current camera's view of the scene, into a smaller framebuffer when
// the render scale asks for it and stretched over the screen, then every canvas on top at full
// resolution. One per GL context; it reads the scene and the UI and changes neither.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace engine {

class UiSystem;
class UiTweens;
struct WorldStyle;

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
  WorldStyle& style();
  UiTweens& tweens();

  void Render(UiSystem& ui, glm::ivec2 screen);
  // What was just drawn, top row first, four bytes a pixel with opaque alpha; read before the swap.
  std::vector<uint8_t> ReadPixels(glm::ivec2 screen) const;
  const FrameStats& stats() const;

  ~Renderer();

 private:
  // The GL machinery stays inside the engine: what draws the world and the canvases, and the
  // framebuffer the render scale draws into.
  class Impl;

  Renderer();

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
