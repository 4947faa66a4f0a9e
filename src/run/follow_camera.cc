#include "run/follow_camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "services/scene_names.h"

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
  if (!target)
    if (engine::GameObject* craft = engine::FindWithTag(tags::kPlayer)) target = &craft->transform();
  if (target) lastTargetDepth_ = TargetInOwnSpace().z;
}

// Where the craft is in the camera's own space: a wreck is parented to what it hit, and its local
// position then says nothing about where it is.
glm::vec3 FollowCamera::TargetInOwnSpace() const {
  const engine::Transform* space = transform().parent();
  return space ? space->InverseTransformPoint(target->position()) : target->position();
}

void FollowCamera::OnAfterFrame() {
  // A paused run stands still, and so does its view: no easing and no diagnostic line.
  if (!target || GameCanvas::Instance->isPaused) return;
  const PlaneController& craft = *PlaneController::Instance;
  const float dt = engine::Time::deltaTime();
  engine::Transform& self = transform();
  glm::vec3 local = self.localPosition();
  const glm::vec3 targetLocal = TargetInOwnSpace();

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
  // The craft flies at depth 0 until its wreck rides back with what it hit: the view then goes back
  // with it, as far as it went this frame, and keeps its rest offset behind it. Once the depth has
  // settled only the depth rests: the view keeps following the craft sideways and up and down, or a
  // steer would take it off the screen.
  local.z += targetLocal.z - std::exchange(lastTargetDepth_, targetLocal.z);
  const float restDepth = targetLocal.z + rest.z;
  if (std::abs(local.z - restDepth) >= 0.1f) local.z = Lerp(local.z, restDepth, smoothSpeed * dt);
  local.x = x;
  local.y = Lerp(local.y, targetLocal.y + rest.y, smoothSpeed * heightRate * dt);
  self.SetLocalPosition(local);
}

}  // namespace game
