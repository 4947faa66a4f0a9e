#include "app/headless_loop.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "app/automation_driver.h"
#include "app/startup.h"

namespace app {

namespace {

int ServeAutomation(engine::Runtime& runtime, float frameTime) {
  AutomationDriver driver(runtime, frameTime);
  std::string line;
  while (!driver.quitRequested() && std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << driver.Handle(line) << '\n' << std::flush;
  }
  return 0;
}

}  // namespace

int RunHeadless(const AppOptions& options) {
  std::unique_ptr<engine::Runtime> runtime = StartRuntime(options, Face::Headless);
  if (!runtime) return 2;
  if (options.automation) return ServeAutomation(*runtime, options.dt);
  const int64_t frames = options.frames.value_or(0);
  for (int64_t i = 0; i < frames && !runtime->application().quitRequested(); ++i) runtime->Frame(options.dt);
  return 0;
}

}  // namespace app
