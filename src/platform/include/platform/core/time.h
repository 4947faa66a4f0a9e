// The game clock of the current context. The scene advances it once per frame; game code reads it.
// Pausing the game is a flag of the game's own, so the clock never stops unless something sets the
// time scale to 0.
#pragma once

#include <cstdint>

#include "platform/core/context.h"

namespace engine {

class Time {
 public:
  // Scaled frame time; inside a physics step it is the fixed step, as every per-step routine expects.
  static float deltaTime() {
    const Clock& clock = Now();
    return clock.inPhysicsStep ? clock.fixedDeltaTime : clock.deltaTime;
  }
  static float unscaledDeltaTime() { return Now().unscaledDeltaTime; }
  // Scaled time at the start of the current frame.
  static double time() { return Now().time; }
  static float fixedDeltaTime() { return Now().fixedDeltaTime; }
  static float timeScale() { return Now().timeScale; }
  static void SetTimeScale(float scale) { Now().timeScale = scale < 0 ? 0 : scale; }
  // Unscaled time since the clock was reset, for work paced in real time (saving settings).
  static double realtimeSinceStartup() { return Now().realtime; }
  // Frames begun since the clock was reset; the first frame is 1.
  static int64_t frameCount() { return Now().frameCount; }

 private:
  friend class Scene;
  struct Clock {
    float deltaTime = 0, unscaledDeltaTime = 0;
    double time = 0, realtime = 0;
    float fixedDeltaTime = 0.02f, timeScale = 1;
    int64_t frameCount = 0;
    bool inPhysicsStep = false;
  };
  static Clock& Now() { return Context::Current().Get<Clock>(); }

  static void Reset() { Now() = Clock{}; }
  static void BeginFrame(float unscaledDelta);
  static void SetInPhysicsStep(bool inStep) { Now().inPhysicsStep = inStep; }
};

}  // namespace engine
