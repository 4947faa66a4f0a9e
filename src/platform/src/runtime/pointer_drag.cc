/*
 * Keeps hold of one game object from the press of the pointer to its release and calls OnDrag on
 * its running components at each update in between. The object is picked only on a press: a widget
 * under the pointer blocks the pick, otherwise a ray from the current camera goes into the physics
 * world, so sliding over another object does not change the target.
 */
#include "platform/runtime/pointer_drag.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kPickDistance = 1000;

}  // namespace

GameObject* PointerDrag::PickAt(const Input& input, UiSystem& ui, const PhysicsWorld& physics) const {
  const glm::vec2 position = input.pointerPosition();
  if (ui.HitTest(position)) return nullptr;  // a widget lies over the world there
  const Camera* camera = Camera::Current();
  if (!camera) return nullptr;
  const Camera::Ray ray = camera->ScreenPointToRay(position, ui.screenSize());
  RaycastHit hit;
  if (!physics.Raycast(ray.origin, ray.direction, kPickDistance, PhysicsLayers::kAllLayers, hit))
    return nullptr;
  return &hit.collider->gameObject();
}

void PointerDrag::Update(const Input& input, UiSystem& ui, const PhysicsWorld& physics) {
  if (input.WasPointerPressed()) dragged_ = PickAt(input, ui, physics);
  // If the pointer is no longer held, even a pick made just above is dropped before any OnDrag. An
  // object deactivated during the drag is let go until a new press.
  if (!input.IsPointerHeld() || (dragged_ && !dragged_->activeInHierarchy())) {
    dragged_ = nullptr;
    return;
  }
  if (!dragged_) return;
  for (const auto& component : dragged_->components())
    if (component->started() && component->isActiveAndEnabled()) component->OnDrag();
}

}  // namespace engine
