/*
 * Ties each scene's name to the function that builds it, and names the menu as the opening scene.
 */
#include "assets/scenes.h"

#include "assets/menu_scene.h"
#include "assets/race_scene.h"
#include "services/scene_names.h"

namespace game {

void RegisterScenes(engine::Scene& scene) {
  scene.RegisterScene(kMenuScene, assets::BuildMenuScene);
  scene.RegisterScene(kRaceScene, assets::BuildRaceScene);
}

std::string StartSceneName() {
  return kMenuScene;
}

}  // namespace game
