/*
 * Eases two stored angles towards goals read from the animator and writes them to the model as its
 * whole local rotation, with yaw held at 0. Pausing freezes the pose.
 */
#include "run/craft_banking.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"

namespace game {

void CraftBanking::OnStart() {
  const engine::GameObject& craft = PlaneController::Instance->gameObject();
  if (!animator) animator = craft.GetComponent<engine::Animator>();
  if (!model) model = craft.transform().Find("Model");
}

void CraftBanking::OnAfterFrame() {
  if (!model || !animator || GameCanvas::Instance->isPaused) return;
  // At rate 8 a 0.05 s frame covers 0.4 of the remaining gap; the clamp keeps a frame longer than
  // 0.125 s from overshooting.
  const float t = std::clamp(rate * engine::Time::deltaTime(), 0.0f, 1.0f);
  // Steering right drops the right wing; diving drops the nose.
  bank_ += (-animator->GetFloat("X") * maxBank - bank_) * t;
  pitch_ += (-animator->GetFloat("Y") * maxPitch - pitch_) * t;
  model->SetLocalEulerAngles({pitch_, 0, bank_});
}

}  // namespace game
