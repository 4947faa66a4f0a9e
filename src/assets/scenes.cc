#include "assets/scenes.h"

#include "assets/race_scene.h"

namespace game {

void RegisterScenes(engine::Scene& scene) {
  scene.RegisterScene("Game", assets::BuildRaceScene);
}

// The race until the menu scene exists.
std::string StartSceneName() {
  return "Game";
}

}  // namespace game
