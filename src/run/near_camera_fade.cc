#include "run/near_camera_fade.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_system.h"
#include "run/plane_controller.h"

namespace game {
namespace {

// How far the craft's model leans into a turn, as the share of its half span that it then reaches
// up or down: enough for the steepest bank it takes.
constexpr float kBankedReach = 0.6f;

std::array<glm::vec3, 8> Corners(const engine::Bounds& box) {
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                  i & 4 ? box.max.z : box.min.z};
  return corners;
}

// The screen rectangle a box covers, as x, y of its two corners; a box reaching behind the camera
// covers the whole screen.
struct ScreenRect {
  glm::vec2 min{1e9f}, max{-1e9f};
  bool Overlaps(const ScreenRect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

ScreenRect OnScreen(const engine::Camera& camera, const engine::Bounds& box, glm::vec2 screen) {
  ScreenRect rect;
  for (const glm::vec3& corner : Corners(box)) {
    const glm::vec3 seen = camera.WorldToScreenPoint(corner, screen);
    if (seen.z <= camera.nearClip) return {glm::vec2(-1e9f), glm::vec2(1e9f)};
    rect.min = glm::min(rect.min, glm::vec2(seen));
    rect.max = glm::max(rect.max, glm::vec2(seen));
  }
  return rect;
}

}  // namespace

void NearCameraFade::OnStart() {
  for (engine::MeshRenderer* renderer : engine::MeshRenderersUnder(transform()))
    faded_.push_back({renderer, renderer->color});
  body_ = gameObject().GetComponent<engine::BoxCollider>();
  if (!craft && PlaneController::Instance) craft = &PlaneController::Instance->transform();
  if (!craft) return;
  const engine::Transform* model = craft->Find("Model");
  craftModel_ = {glm::vec3(1e9f), glm::vec3(-1e9f)};
  for (const engine::MeshRenderer* part : engine::MeshRenderersUnder(model ? *model : *craft))
    for (const engine::MeshVertex& vertex : part->mesh->vertices) {
      const glm::vec3 at = craft->InverseTransformPoint(part->transform().TransformPoint(vertex.position));
      craftModel_.min = glm::min(craftModel_.min, at);
      craftModel_.max = glm::max(craftModel_.max, at);
    }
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
  engine::Bounds world{glm::vec3(1e9f), glm::vec3(-1e9f)};
  for (const glm::vec3& corner : Corners(craftModel_)) {
    const glm::vec3 at = craft->TransformPoint(corner);
    world.min = glm::min(world.min, at);
    world.max = glm::max(world.max, at);
  }
  return world;
}

}  // namespace game
