// The game clock. The scene advances it once per frame; game code reads it. Pausing the game is a
// flag of the game's own, so the clock never stops unless something sets the time scale to 0.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  // Scaled frame time; inside a physics step it is the fixed step, as every per-step routine expects.
  static float deltaTime() { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  // Scaled time at the start of the current frame.
  static double time() { return time_; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // Unscaled time since the clock was reset, for work paced in real time (saving settings).
  static double realtimeSinceStartup() { return realtime_; }
  // Frames begun since the clock was reset; the first frame is 1.
  static int64_t frameCount() { return frameCount_; }

 private:
  friend class Scene;
  static void Reset();
  static void BeginFrame(float unscaledDelta);
  static void SetInPhysicsStep(bool inStep) { inPhysicsStep_ = inStep; }

  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double realtime_ = 0;
  static inline float fixedDeltaTime_ = 0.02f;
  static inline float timeScale_ = 1;
  static inline int64_t frameCount_ = 0;
  static inline bool inPhysicsStep_ = false;
};

}  // namespace engine
