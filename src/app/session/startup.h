// What every face of the program does first: seed, open saved progress, register and load scenes.
#pragma once

#include <memory>

#include "app/session/app_options.h"
#include "platform/runtime/runtime.h"

namespace app {

// The game in a window plays sound on the device and opens links in the browser; headless runs
// record both instead, for tests and the automation driver.
enum class Face { Window, Headless };

// A runtime is started in two steps, so replays can note or set the start in between: the seeded
// runtime with its scenes registered (on `settings` when given, else the data folder's), and the
// first scene loaded into it (false, after printing why, when there is no such scene).
std::unique_ptr<engine::Runtime> CreateRuntime(const AppOptions& options, Face face,
                                               std::unique_ptr<engine::SettingsStore> settings = nullptr);
bool LoadFirstScene(engine::Runtime& runtime, const AppOptions& options);

// The folder saved progress goes to: --data-dir, else the user data folder; empty when there is none.
std::string DataFolder(const AppOptions& options);

}  // namespace app
