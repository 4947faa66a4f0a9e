#include "run/craft_shadow.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "run/plane_controller.h"

namespace game {
namespace {

// The shadow's size at the craft's lowest and highest flight, as a share of the craft's own. It shrinks
// only a little as the craft climbs: the view sees it further off then, which makes it smaller on the
// screen as well, and at the top of the box it must still be found at a glance.
constexpr float kLowScale = 1.15f, kHighScale = 0.9f;
constexpr float kHighestAboveRoad = 12;
// How far above the bottom edge of the view the shadow keeps, in degrees of the view's height.
constexpr float kEdgeGapDegrees = 2;
// How far above a roof the shadow lies, so the roof never shows through it.
constexpr float kAboveRoof = 0.04f;

}  // namespace

void CraftShadow::OnStart() {
  if (!target) target = &PlaneController::Instance->transform();
  volume_ = target->gameObject().GetComponent<engine::BoxCollider>();
  craft_ = target->gameObject().GetComponent<PlaneController>();
}

void CraftShadow::OnAfterFrame() {
  HideOnceTheFlightEnds();
  if (!volume_ || hidden_) return;
  // The craft's volume, not its model: its underside is what meets what lies below it.
  const engine::Bounds craft = volume_->worldBounds();
  const float share = std::clamp((craft.center().y - roadHeight) / kHighestAboveRoad, 0.0f, 1.0f);
  const float scale = kLowScale + (kHighScale - kLowScale) * share;
  const glm::vec3 under{craft.center().x, roadHeight, craft.center().z};
  const glm::vec3 seen = InSight(under, reach * scale);
  // Moved ahead, the shadow lies on the road: a roof there is not under the craft.
  transform().SetPosition(seen == under ? OnTopOfWhatIsBelow(under, craft.min.y) : seen);
  transform().SetLocalScale({scale, 1, scale});
  const float bottom = craft.min.y;
  if (shape)
    shape->color = bottom < trafficRoof ? dangerColor : bottom < pickupTop ? collectColor : cruiseColor;
}

void CraftShadow::HideOnceTheFlightEnds() {
  if (hidden_ || !craft_ || !craft_->isFinal) return;
  hidden_ = true;
  for (engine::MeshRenderer* part : engine::MeshRenderersUnder(transform())) part->SetEnabled(false);
}

glm::vec3 CraftShadow::OnTopOfWhatIsBelow(glm::vec3 spot, float underside) const {
  engine::RaycastHit hit;
  const float drop = underside - spot.y;
  if (roofLayers == 0 || drop <= 0 ||
      !engine::PhysicsWorld::Get().Raycast({spot.x, underside, spot.z}, {0, -1, 0}, drop, roofLayers, hit))
    return spot;
  return {spot.x, hit.point.y + kAboveRoof, spot.z};
}

// The chase view looks over the craft from behind and above, and from there the road right under it
// lies below the bottom of the screen: the shadow then moves ahead along the road, at the craft's place
// across it, just far enough to be wholly in sight. The field of view is set vertically, so a wider or
// narrower screen moves neither the bottom edge nor the shadow.
glm::vec3 CraftShadow::InSight(glm::vec3 spot, float radius) const {
  const engine::Camera* camera = engine::Camera::Current();
  if (!camera) return spot;
  const engine::Transform& eye = camera->transform();
  // The side of the view's lowest plane that it sees, tilted up by the gap.
  const float lowest = glm::radians(camera->fieldOfView / 2 - kEdgeGapDegrees);
  const glm::vec3 inward = eye.forward() * std::sin(lowest) + eye.up() * std::cos(lowest);
  const float shortBy = radius - glm::dot(spot - eye.position(), inward);
  if (shortBy <= 0) return spot;
  // Along the road only, so the shadow keeps telling where the craft is across it.
  const glm::vec3 ahead{0, 0, eye.forward().z < 0 ? -1.0f : 1.0f};
  const float gain = glm::dot(ahead, inward);
  // A view looking down across the road cannot bring the spot in sight by moving it along the road.
  if (gain <= 1e-3f) return spot;
  return spot + ahead * (shortBy / gain);
}

}  // namespace game
