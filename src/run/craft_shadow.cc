#include "run/craft_shadow.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "run/plane_controller.h"

namespace game {
namespace {

// The shadow's size at the craft's lowest and highest flight, as a share of the craft's own.
constexpr float kLowScale = 1.15f, kHighScale = 0.55f;
constexpr float kHighestAboveRoad = 12;

}  // namespace

void CraftShadow::OnStart() {
  if (!target) target = &PlaneController::Instance->transform();
  volume_ = target->gameObject().GetComponent<engine::BoxCollider>();
}

void CraftShadow::OnAfterFrame() {
  if (!volume_ || !volume_->enabled()) return;
  // The craft's volume, not its model: its underside is what meets what lies below it.
  const engine::Bounds craft = volume_->worldBounds();
  const float share = std::clamp((craft.center().y - roadHeight) / kHighestAboveRoad, 0.0f, 1.0f);
  const float scale = kLowScale + (kHighScale - kLowScale) * share;
  transform().SetPosition({craft.center().x, roadHeight, craft.center().z});
  transform().SetLocalScale({scale, 1, scale});
  const float bottom = craft.min.y;
  if (shape)
    shape->color = bottom < trafficRoof ? dangerColor : bottom < pickupTop ? collectColor : cruiseColor;
}

}  // namespace game
