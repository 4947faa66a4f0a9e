// The game's scenes, built in code, registered by name.
#pragma once

#include <string>

#include "platform/core/scene.h"

namespace game {

void RegisterScenes(engine::Scene& scene);
// The scene the game opens on; empty while no scene exists.
std::string StartSceneName();

}  // namespace game
