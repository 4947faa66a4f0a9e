// The game loop without a window, GPU or sound device: fixed frame time, for tests and simulation.
#pragma once

#include "app/session/app_options.h"

namespace app {

int RunHeadless(const AppOptions& options);

}  // namespace app
