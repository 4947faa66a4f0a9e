// Scenes by name: the game asks for a scene and it loads at the end of the current frame.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class SceneManager {
 public:
  // An unknown name is logged as an error and the current scene stays.
  static void LoadScene(std::string_view name);
  static const std::string& ActiveSceneName();
};

}  // namespace engine
