#include "app/headless_loop.h"

#include <cstdio>

#include "app/startup.h"

namespace app {

int RunHeadless(const AppOptions& options) {
  std::unique_ptr<engine::Runtime> runtime = StartRuntime(options);
  if (!runtime) return 2;
  const int64_t frames = options.frames.value_or(0);
  for (int64_t i = 0; i < frames; ++i) runtime->Frame(options.dt);
  return 0;
}

}  // namespace app
