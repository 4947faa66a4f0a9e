// What every face of the program does first: seed, open saved progress, register and load scenes.
#pragma once

#include <memory>

#include "app/app_options.h"
#include "platform/runtime/runtime.h"

namespace app {

// Null, after printing why, when the options name a scene that does not exist. The face chooses
// where sound goes: the OpenAL device in the window, a recorder headless.
std::unique_ptr<engine::Runtime> StartRuntime(const AppOptions& options,
                                              std::unique_ptr<engine::AudioBackend> audio);

}  // namespace app
