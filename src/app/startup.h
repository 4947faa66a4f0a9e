// What every face of the program does first: seed, open saved progress, register and load scenes.
#pragma once

#include <memory>

#include "app/app_options.h"
#include "platform/runtime/runtime.h"

namespace app {

// Null, after printing why, when the options name a scene that does not exist.
std::unique_ptr<engine::Runtime> StartRuntime(const AppOptions& options);

}  // namespace app
