// Moves a camera after the craft after every frame's updates: it trails sideways, pulls back or
// closes in with speed and nitro, and lowers with the throttle.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/shared_instance.h"

namespace game {

class FollowCamera : public engine::Component, public engine::SharedInstance<FollowCamera> {
 public:
  engine::Transform* target = nullptr;
  float smoothSpeed = 5;
  glm::vec3 nosPos{0, 0.8f, -1.2f};
  glm::vec3 forwardPos{0, 0.95f, -1};
  glm::vec3 backPos{0, 1.1f, -0.8f};

  void OnCreate() override;
  // The craft is created with the scene, after the camera was authored: follow it unless told otherwise.
  void OnStart() override;
  void OnAfterFrame() override;

 private:
  glm::vec3 TargetInOwnSpace() const;

  // Where the craft was in depth last frame, in the camera's space.
  float lastTargetDepth_ = 0;
};

}  // namespace game
