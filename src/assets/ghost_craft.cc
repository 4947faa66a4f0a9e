/*
 * Builds a paled, translucent showcase model and drives it from poses taken off the live craft.
 * The constructor caches the moving nodes and each renderer's tinted colour; Follow turns those
 * nodes, and SetShown scales the cached alpha. SetShown can only switch the root off, so it takes
 * a Follow with a shown pose to switch it on again.
 */
#include "assets/ghost_craft.h"

#include <glm/common.hpp>

#include "assets/aircraft.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"
#include "run/plane_controller.h"
#include "run/tile_manager.h"

namespace game::assets {
namespace {

constexpr const char* kModel = "Model";
// Paled towards the sky, so the copy reads as a ghost and not as a second player's craft.
constexpr glm::vec3 kPale{0.85f, 0.92f, 1.0f};
constexpr float kPaleShare = 0.45f;

}  // namespace

std::optional<CraftPose> GhostCraft::Read() {
  const PlaneController* craft = PlaneController::Instance;
  const TileManager* road = TileManager::Instance;
  // Both are needed: the aircraft index comes from the road, the rest from the craft.
  if (!craft || !road) return std::nullopt;
  const engine::Transform& placed = craft->transform();
  CraftPose pose;
  pose.aircraft = road->yarisanCar;
  pose.shown = craft->gameObject().activeInHierarchy();
  pose.position = placed.position();
  pose.rotation = placed.rotation();
  // With no such child, the pose keeps its identity rotation.
  if (const engine::Transform* model = placed.Find(kModel)) pose.model = model->localRotation();
  if (craft->pervane) pose.propeller = craft->pervane->transform().localRotation();
  return pose;
}

GhostCraft::GhostCraft(int aircraft) : root_(&engine::Scene::Get().CreateObject("Ghost")) {
  const ShowcaseAircraft copy = BuildShowcaseAircraft(aircraft, root_->transform());
  model_ = copy.root->transform().Find(kModel);
  propeller_ = &copy.propeller->transform();
  for (engine::MeshRenderer* renderer : engine::MeshRenderersUnder(root_->transform())) {
    // A channel of 0.2 against a pale 0.85 becomes 0.2 × 0.55 + 0.85 × 0.45 = 0.4925.
    const glm::vec3 pale = glm::mix(glm::vec3(renderer->color), kPale, kPaleShare);
    parts_.push_back({renderer, glm::vec4(pale, kOpacity)});
    renderer->color = parts_.back().color;
  }
}

void GhostCraft::Follow(const CraftPose& pose) {
  root_->SetActive(pose.shown);
  engine::Transform& placed = root_->transform();
  placed.SetPosition(pose.position);
  placed.SetRotation(pose.rotation);
  if (model_) model_->SetLocalRotation(pose.model);
  propeller_->SetLocalRotation(pose.propeller);
}

void GhostCraft::SetShown(float shown) {
  const float kept = glm::clamp(shown, 0.0f, 1.0f);
  // Scaling the stored alpha keeps repeated calls from compounding: 0.5 gives 0.4 × 0.5 = 0.2
  // every time.
  for (const Part& part : parts_) part.renderer->color.w = part.color.w * kept;
  if (kept == 0) root_->SetActive(false);
}

}  // namespace game::assets
