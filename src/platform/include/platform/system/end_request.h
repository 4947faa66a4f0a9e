// Ends asked of the program from outside while it runs: SIGTERM (a service manager, `kill`) and SIGINT
// (Ctrl+C in a terminal). The handler only notes the signal; the loops look at it and end the session
// the way its own quit does, so progress is committed and a recording written. A blocked read of the
// driver's next request is not resumed, so it ends at once instead of waiting for another line.
#pragma once

#include <optional>

namespace engine {

class EndRequest {
 public:
  // Once, before the loops start; SDL then leaves these signals to us.
  static void Install();
  // The signal that asked the program to end, once one did.
  static std::optional<int> Signal();
  // The exit code of a session that a signal ended: the shell's 128 + its number.
  static int ExitCode(int signal) { return 128 + signal; }
};

}  // namespace engine
