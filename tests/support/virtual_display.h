// An X server of the test's own (Xvfb) for tests of the game's window: on whichever display is free,
// named in DISPLAY for the test's process and the programs it runs, and stopped with the test.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace testing_support {

class VirtualDisplay {
 public:
  static constexpr int kWidth = 1280, kHeight = 720;

  // False when Xvfb is not installed or does not come up.
  bool Start();
  // Starts the display for a test of the game's window; why such a test cannot run here otherwise.
  std::optional<std::string> StartForWindowTests();
  // Whether this round of the window tests draws through OpenGL ES 3.0, as a phone does; CTest runs
  // them once in each context and sets JETLANE_GLES=1 for this one, as it would be set for the game.
  static bool DrawsThroughGles();
  // The server's process, for a test that takes the display away from under a window.
  pid_t pid() const { return pid_; }
  ~VirtualDisplay();

 private:
  pid_t pid_ = -1;
};

}  // namespace testing_support
