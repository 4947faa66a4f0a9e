#include "run/follow_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"

namespace game {
namespace {

float Lerp(float from, float to, float t) {
  return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void FollowCamera::OnCreate() {
  KeepFirstInstance();
}

void FollowCamera::OnStart() {
  if (target) return;
  if (engine::GameObject* craft = engine::FindWithTag("Player")) target = &craft->transform();
}

void FollowCamera::OnAfterFrame() {
  // A paused run stands still, and so does its view: no easing and no diagnostic line.
  if (!target || GameCanvas::Instance->isPaused) return;
  const PlaneController& craft = *PlaneController::Instance;
  const float dt = engine::Time::deltaTime();
  engine::Transform& self = transform();
  glm::vec3 local = self.localPosition();
  const glm::vec3 targetLocal = target->localPosition();

  const float x = Lerp(local.x, targetLocal.x, smoothSpeed * 7 * dt);
  glm::vec3 rest;
  float heightRate;
  if (GameCanvas::Instance->isNos) {
    rest = nosPos;
    heightRate = 3;
  } else if (craft.speed > 12) {
    forwardPos.y = 1.1f - 0.2f * craft.throttle;
    rest = forwardPos;
    heightRate = 3;
  } else {
    rest = backPos;
    heightRate = 5;
    engine::Log::Info(engine::ShortText("Gazlamıyom ").AppendFloat(craft.speed));
  }
  if (std::abs(self.position().z - rest.z) < 0.1f) return;
  local.x = x;
  local.z = Lerp(local.z, rest.z, smoothSpeed * dt);
  local.y = Lerp(local.y, targetLocal.y + rest.y, smoothSpeed * heightRate * dt);
  self.SetLocalPosition(local);
}

}  // namespace game
