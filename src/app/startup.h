// What every face of the program does first: seed, open saved progress, register and load scenes.
#pragma once

#include <memory>

#include "app/app_options.h"
#include "platform/runtime/runtime.h"

namespace app {

// The game in a window plays sound on the device and opens links in the browser; headless runs
// record both instead, for tests and the automation driver.
enum class Face { Window, Headless };

// Null, after printing why, when the options name a scene that does not exist.
std::unique_ptr<engine::Runtime> StartRuntime(const AppOptions& options, Face face);

}  // namespace app
