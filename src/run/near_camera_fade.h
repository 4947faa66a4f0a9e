// Fades an object's models out as it comes up to the camera and draws none of it once it reaches it:
// a vehicle sliding past the chase camera would otherwise fill half the screen with the insides of
// its boxes. Only the look changes; the object and its volumes go on as before.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class NearCameraFade : public engine::Component {
 public:
  // Half the object's length along the road: its back end is what reaches the camera first.
  float halfLength = 2;
  // Distances from the camera to the back end: drawn whole from the first, gone by the second.
  float fadeFrom = 3.5f, fadeTo = 1;

  // Takes every model under the object, with the colour it has when whole.
  void OnStart() override;
  void OnAfterFrame() override;

 private:
  struct Faded {
    engine::MeshRenderer* renderer;
    glm::vec4 color;
  };
  std::vector<Faded> faded_;
  float shown_ = 1;
};

}  // namespace game
