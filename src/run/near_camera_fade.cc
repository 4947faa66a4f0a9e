#include "run/near_camera_fade.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_system.h"
#include "run/plane_controller.h"

namespace game {
namespace {

// How far the craft's model leans into a turn, as the share of its half span that it then reaches
// up or down: enough for the steepest bank it takes.
constexpr float kBankedReach = 0.6f;

// The screen rectangle a box covers; a box reaching behind the camera covers everything.
engine::Rect OnScreen(const engine::Camera& camera, const engine::Bounds& box, glm::vec2 screen) {
  glm::vec2 low(0), high(0);
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 seen = camera.WorldToScreenPoint(box.Corner(corner), screen);
    if (seen.z <= camera.nearClip) return {-1e9f, -1e9f, 2e9f, 2e9f};
    low = corner == 0 ? glm::vec2(seen) : glm::min(low, glm::vec2(seen));
    high = corner == 0 ? glm::vec2(seen) : glm::max(high, glm::vec2(seen));
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void NearCameraFade::OnStart() {
  for (engine::MeshRenderer* renderer : engine::MeshRenderersUnder(transform()))
    faded_.push_back({renderer, renderer->color});
  body_ = gameObject().GetComponent<engine::BoxCollider>();
  if (!craft && PlaneController::Instance) craft = &PlaneController::Instance->transform();
  if (!craft) return;
  const engine::Transform* model = craft->Find("Model");
  craftModel_ = engine::Bounds::Empty();
  for (const engine::MeshRenderer* part : engine::MeshRenderersUnder(model ? *model : *craft))
    for (const engine::MeshVertex& vertex : part->mesh->vertices)
      craftModel_.Encapsulate(
          craft->InverseTransformPoint(part->transform().TransformPoint(vertex.position)));
  const float banked = kBankedReach * std::max(craftModel_.max.x, -craftModel_.min.x);
  craftModel_.min.y = std::min(craftModel_.min.y, -banked);
  craftModel_.max.y = std::max(craftModel_.max.y, banked);
}

void NearCameraFade::OnAfterFrame() {
  const engine::Camera* camera = engine::Camera::Current();
  const float shown = camera ? Shown(*camera) : 1;
  if (shown == shown_) return;
  shown_ = shown;
  for (const Faded& part : faded_) {
    part.renderer->color.w = part.color.w * shown;
    part.renderer->SetEnabled(shown > 0.02f);
  }
}

float NearCameraFade::Shown(const engine::Camera& camera) const {
  const engine::Transform& eye = camera.transform();
  const float depth = glm::dot(transform().position() - eye.position(), eye.forward()) - halfLength;
  const float shown = std::clamp((depth - fadeTo) / (fadeFrom - fadeTo), 0.0f, 1.0f);
  return shown > 0 && CoversCraft(camera) ? 0 : shown;
}

// Only the part of the object on the camera's side of the craft can stand in front of it: the rest is
// behind the craft, and the craft is drawn over it.
bool NearCameraFade::CoversCraft(const engine::Camera& camera) const {
  if (!craft || !body_ || !craft->gameObject().activeInHierarchy()) return false;
  const engine::Bounds craftBox = CraftWorldBounds();
  engine::Bounds nearer = body_->worldBounds();
  if (camera.transform().forward().z >= 0)
    nearer.max.z = std::min(nearer.max.z, craftBox.min.z);
  else
    nearer.min.z = std::max(nearer.min.z, craftBox.max.z);
  if (nearer.min.z >= nearer.max.z) return false;
  const glm::vec2 screen = engine::UiSystem::Get().screenSize();
  return OnScreen(camera, nearer, screen).Overlaps(OnScreen(camera, craftBox, screen));
}

engine::Bounds NearCameraFade::CraftWorldBounds() const {
  engine::Bounds world = engine::Bounds::Empty();
  for (int corner = 0; corner < 8; ++corner)
    world.Encapsulate(craft->TransformPoint(craftModel_.Corner(corner)));
  return world;
}

}  // namespace game
