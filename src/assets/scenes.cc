#include "assets/scenes.h"

namespace game {

void RegisterScenes(engine::Scene& scene) {
  (void)scene;
}

std::string StartSceneName() {
  return {};
}

}  // namespace game
