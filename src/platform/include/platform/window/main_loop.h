// The program's loop, whose owner the platform decides. The desktop runs passes back to back and
// sleeps between frames; a browser owns the loop, calls one pass for each frame it displays (after
// main has returned) and must never be kept waiting, so there a pass neither sleeps nor waits.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class MainLoop {
 public:
  // One pass of the loop: false once the loop is to end. It owns what it captures, which a browser
  // keeps alive until the loop ends and then lets go.
  using Pass = std::function<bool()>;

  // Runs passes until one returns false. A browser returns at once and runs them after.
  static void Run(Pass pass);
  // Sleeps for up to `milliseconds` until the next frame is due.
  static void Sleep(uint32_t milliseconds);
  // Waits up to `milliseconds` for an event, while nothing is on show.
  static void WaitForEvents(int milliseconds);
};

}  // namespace engine
