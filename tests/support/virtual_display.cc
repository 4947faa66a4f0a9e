#include "support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/executable_search.h"

namespace testing_support {

bool VirtualDisplay::Start() {
  const char* path = std::getenv("PATH");
  const std::optional<std::string> server = engine::FindExecutable("Xvfb", path ? path : "/usr/bin:/bin");
  int ready[2];
  if (!server || pipe(ready) != 0) return false;
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // no server outlives a test that crashed
    close(ready[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    const std::string fd = std::to_string(ready[1]);
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    // Without -noreset the server restarts whenever its last client leaves, refusing the next one.
    execl(server->c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
          "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  std::string number;
  pollfd wait{ready[0], POLLIN, 0};
  char c;
  while (poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (number.empty()) return false;
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

std::optional<std::string> VirtualDisplay::StartForWindowTests() {
  // Mesa's software renderer compiles shaders with LLVM, whose frame registration deadlocks
  // AddressSanitizer's stack unwinder; the sanitizer build sets this and leaves windows alone.
  if (std::getenv("JETLANE_SKIP_WINDOW_TESTS"))
    return "window tests are off in this build (JETLANE_SKIP_WINDOW_TESTS is set)";
  if (!Start()) return "Xvfb is not installed (apt-get install xvfb), so no window can open";
  return std::nullopt;
}

bool VirtualDisplay::DrawsThroughGles() {
  const char* gles = std::getenv("JETLANE_GLES");
  return gles && std::string_view(gles) == "1";
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  unsetenv("DISPLAY");
}

}  // namespace testing_support
