// A shadow on the road under the craft. The chase view hides how high the craft flies, and height
// decides what it meets: the shadow shrinks as the craft climbs, glows gold once the craft is low
// enough to collect what lies on the road, and turns red once it is low enough to meet the traffic.
#pragma once

#include <glm/vec4.hpp>

#include "platform/core/component.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class CraftShadow : public engine::Component {
 public:
  // The craft, unless set.
  engine::Transform* target = nullptr;
  engine::MeshRenderer* shape = nullptr;
  // World heights: the road's surface, the top of a pickup's reach and the highest roof on the road.
  float roadHeight = -6.96f;
  float pickupTop = -3.3f;
  float trafficRoof = -4;
  glm::vec4 cruiseColor{0.04f, 0.04f, 0.06f, 0.5f};
  glm::vec4 collectColor{1, 0.8f, 0.15f, 0.9f};
  glm::vec4 dangerColor{1, 0.15f, 0.1f, 0.9f};

  void OnStart() override;
  // After the craft and the camera have moved, so the shadow is where the craft is drawn.
  void OnAfterFrame() override;

 private:
  const engine::BoxCollider* volume_ = nullptr;
};

}  // namespace game
