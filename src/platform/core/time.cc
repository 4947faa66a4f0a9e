/*
 * Keeps scaled and unscaled time side by side, both advanced by each call of BeginFrame().
 */
#include "platform/core/time.h"

namespace engine {

void Time::Reset() {
  deltaTime_ = 0;
  unscaledDeltaTime_ = 0;
  time_ = 0;
  realtime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
  inPhysicsStep_ = false;
}

void Time::BeginFrame(float unscaledDelta) {
  unscaledDeltaTime_ = unscaledDelta;
  // At a scale of 0.5, a 0.02 s frame adds 0.01 to time_ and 0.02 to realtime_.
  deltaTime_ = unscaledDelta * timeScale_;
  time_ += deltaTime_;
  realtime_ += unscaledDelta;
  ++frameCount_;
}

}  // namespace engine
