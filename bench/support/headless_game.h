// The game as the benchmarks run it: headless, with in-memory settings, recorded sound and links,
// a fixed seed and a fixed frame time, and the log captured but printed nowhere.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/session/frame_driver.h"
#include "platform/runtime/runtime.h"

namespace bench {

class HeadlessGame {
 public:
  static constexpr float kFrameTime = 1.0f / 60;

  // Saved settings as a fresh install has them, except the mode: two-way traffic.
  HeadlessGame();

  engine::Runtime& runtime() { return *runtime_; }
  engine::Scene& scene() { return runtime_->scene(); }

  // A frame, with the ghost's around it when one flies.
  void Frame();
  void Frames(int count);
  // A scene load as the game makes one: at the end of a frame, the new scene's first frame after it.
  void LoadAndRunFirstFrame(std::string_view scene);

  // The race's controls as a finger would set them.
  void SetThrottle(float value);

  // The best run's ghost flies beside every race from the next scene load on; it must outlive the
  // frames.
  void FlyGhost(app::Ghost& ghost) { frames_.emplace(*runtime_, nullptr, &ghost); }

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  // The frames as every face of the game runs them.
  std::optional<app::FrameDriver> frames_;
};

}  // namespace bench
