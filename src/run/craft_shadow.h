// A shadow on the road under the craft. The chase view hides how high the craft flies, and height
// decides what it meets: the shadow shrinks as the craft climbs, glows gold once the craft is low
// enough to collect what lies on the road, and turns red once it is low enough to meet the traffic.
// It stays in sight: where the camera cannot see the road under the craft, it lies as near ahead as
// the camera can, and where a vehicle is under the craft it lies on its roof, as a shadow would.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/component.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class PlaneController;

class CraftShadow : public engine::Component {
 public:
  // The craft, unless set.
  engine::Transform* target = nullptr;
  engine::MeshRenderer* shape = nullptr;
  // World heights: the road's surface, the top of a pickup's reach and the highest roof on the road.
  float roadHeight = -6.96f;
  float pickupTop = -3.3f;
  float trafficRoof = -4;
  // How far the drawn shadow reaches from its centre at its own scale of 1.
  float reach = 1;
  // The physics layers of what the shadow lies on, under the craft, instead of the road.
  uint32_t roofLayers = 0;
  glm::vec4 cruiseColor{0.55f, 0.9f, 1, 0.9f};
  glm::vec4 collectColor{1, 0.8f, 0.15f, 0.9f};
  glm::vec4 dangerColor{1, 0.3f, 0.22f, 0.95f};

  void OnStart() override;
  // After the craft and the camera have moved, so the shadow is where the craft is drawn.
  void OnAfterFrame() override;

 private:
  // The spot on the road, or the nearest spot ahead of it the active camera sees the whole shadow at.
  glm::vec3 InSight(glm::vec3 spot, float radius) const;
  // The spot raised onto the highest roof between it and the craft's underside, if there is one.
  glm::vec3 OnTopOfWhatIsBelow(glm::vec3 spot, float underside) const;

  // Once the flight is over the height tells nothing: the shadow goes with the craft's controls.
  void HideOnceTheFlightEnds();

  const engine::BoxCollider* volume_ = nullptr;
  const PlaneController* craft_ = nullptr;
  bool hidden_ = false;
};

}  // namespace game
