// A see-through copy of a craft that flies in another world (the best run, replayed beside the
// player's): the aircraft's model alone, with no volume, sound or controls, so it touches nothing of
// the run it is shown in. Its pose is read in the world that flies it and laid onto the copy here.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game::assets {

// Where a race's craft is and how its model leans, as much as a copy needs to look the same.
struct CraftPose {
  int aircraft = 0;
  bool shown = true;
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::quat model{1, 0, 0, 0};      // its bank and pitch
  glm::quat propeller{1, 0, 0, 0};  // its spin
  friend bool operator==(const CraftPose&, const CraftPose&) = default;
};

class GhostCraft {
 public:
  // Light enough that neither the player's craft nor the traffic behind the copy is hidden.
  static constexpr float kOpacity = 0.4f;

  // The craft of the race in the current context, as it stands now; nothing outside a race.
  static std::optional<CraftPose> Read();

  // Builds the copy of `aircraft` in the current scene, where the scene owns it; the copy lives until
  // that scene is replaced.
  explicit GhostCraft(int aircraft);

  engine::GameObject& root() const { return *root_; }
  void Follow(const CraftPose& pose);
  // From 1 (the copy's own see-through look) down to 0, where it is no longer drawn.
  void SetShown(float shown);

 private:
  struct Part {
    engine::MeshRenderer* renderer;
    glm::vec4 color;
  };

  engine::GameObject* root_;
  engine::Transform* model_;
  engine::Transform* propeller_;
  std::vector<Part> parts_;
};

}  // namespace game::assets
