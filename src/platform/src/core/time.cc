/*
 * Moves the clock on by one frame; timeScale affects deltaTime and time, but not realtime.
 */
#include "platform/core/time.h"

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
  Clock& clock = Now();
  clock.unscaledDeltaTime = unscaledDelta;
  clock.deltaTime = unscaledDelta * clock.timeScale;
  clock.time += clock.deltaTime;
  clock.realtime += unscaledDelta;
  ++clock.frameCount;
}

}  // namespace engine
