// A traffic vehicle: drives along its lane relative to the road, follows or overtakes a slower one it
// runs up behind, and leaves the road when it touches another vehicle.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace game {

class Vehicle : public engine::Component {
 public:
  float speedConstant = 2;
  float speed = 0;
  float slowSpeed = 0;
  float targetX = 0;
  int serit = 0;
  bool isSolla = false;
  bool isYavasla = false;
  glm::vec3 destination{0};

  // Fixes direction and speed for this trip; called by the spawner right after placing the vehicle.
  void DefineMove(bool tersDuz, int _serit);
  // Overtake to the left, or slow down where no lane is free.
  void Solla();

  void OnPhysicsStep() override;
  void OnTriggerEnter(engine::BoxCollider& other) override;

  // The speed a follower takes when the zone it entered belongs to no vehicle.
  static constexpr float kFallbackLeaderSpeed = 12;
};

}  // namespace game
