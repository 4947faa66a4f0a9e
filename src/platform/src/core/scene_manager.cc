/*
 * Passes scene requests to Scene::Get(); a load waits for the end of the frame.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/scene.h"

namespace engine {

void SceneManager::LoadScene(std::string_view name) {
  Scene::Get().RequestLoad(name);
}

const std::string& SceneManager::ActiveSceneName() {
  return Scene::Get().activeSceneName();
}

}  // namespace engine
