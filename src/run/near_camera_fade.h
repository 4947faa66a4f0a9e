// Fades an object's models out as it comes up to the camera and draws none of it once it reaches it,
// or once the part of it nearer the camera than the craft would stand in front of the craft: a vehicle
// sliding past the chase camera would otherwise fill half the screen with the insides of its boxes and
// hide the craft behind them. Only the look changes; the object and its volumes go on as before.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/bounds.h"

namespace engine {
class BoxCollider;
class Camera;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class NearCameraFade : public engine::Component {
 public:
  // Half the object's length along the road: its back end is what reaches the camera first.
  float halfLength = 2;
  // Distances from the camera to the back end: drawn whole from the first, gone by the second. The
  // chase camera trails the craft by 3.3 to 5, so a vehicle fades while it passes the craft and is
  // gone by the time it would fill the bottom of the view.
  float fadeFrom = 5.5f, fadeTo = 3;
  // The craft, unless set: what the object must not be drawn in front of.
  engine::Transform* craft = nullptr;

  // Takes every model under the object, with the colour it has when whole.
  void OnStart() override;
  void OnAfterFrame() override;

 private:
  struct Faded {
    engine::MeshRenderer* renderer;
    glm::vec4 color;
  };
  float Shown(const engine::Camera& camera) const;
  bool CoversCraft(const engine::Camera& camera) const;
  engine::Bounds CraftWorldBounds() const;

  std::vector<Faded> faded_;
  float shown_ = 1;
  const engine::BoxCollider* body_ = nullptr;
  // The craft's models at rest, in the craft's own space, grown to hold them banked as well.
  engine::Bounds craftModel_;
};

}  // namespace game
