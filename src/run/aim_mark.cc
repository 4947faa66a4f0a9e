/*
 * Projects a point ahead of the craft through the current camera each frame and moves the
 * crosshair's rectangle there. OnStart must run first, since it finds the rectangle and fills in
 * whichever target and watched body the builder left unset.
 */
#include "run/aim_mark.h"

#include <cassert>

#include "platform/core/game_object.h"
#include "platform/core/reference_scale.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "run/dynamic_cross_hair.h"
#include "run/plane_controller.h"

namespace game {

void AimMark::OnStart() {
  assert(crossHair && "the HUD builder sets the aim mark's crosshair");
  rect_ = gameObject().GetComponent<engine::RectTransform>();
  if (!target) target = &PlaneController::Instance->transform();
  if (!crossHair->fpsPlayer) crossHair->fpsPlayer = target->gameObject().GetComponent<engine::Rigidbody>();
}

void AimMark::OnAfterFrame() {
  const engine::Camera* camera = engine::Camera::Current();
  const bool flying = rect_ && camera && !PlaneController::Instance->isFinal;
  const glm::vec2 screen = engine::UiSystem::Get().screenSize();
  // When there is nothing to project, the depth of -1 sends this case down the same hiding path as
  // a point behind the camera.
  const glm::vec3 ahead =
      flying ? camera->WorldToScreenPoint(target->position() + glm::vec3(0, 0, distanceAhead), screen)
             : glm::vec3(0, 0, -1);
  const bool inView = ahead.z > 0;
  engine::GameObject& mark = crossHair->gameObject();
  // Switches the object only on a change, not every frame.
  if (mark.activeSelf() != inView) mark.SetActive(inView);
  if (!inView) return;
  // The canvas lays out in reference units from its top-left corner.
  rect_->anchoredPosition = glm::vec2(ahead) / engine::ReferenceScale(screen);
}

}  // namespace game
