// The menu's turntable under the aircraft on display. It turns slowly by itself until the player
// first touches it; from then on a sideways drag spins it, and after release it coasts on its physics
// body until the body's angular drag stops it.
#pragma once

#include "platform/core/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class RotatePlatform : public engine::Component {
 public:
  // Gain from pointer movement to torque.
  float rotationSpeed = 1000;
  // Idle turning, degrees a second.
  float rotSpeed = 10;
  bool dragging = false;
  engine::Rigidbody* rb = nullptr;
  // Set by the first drag, never cleared: the idle turning is over for good.
  bool isTouch = false;
  // The spin has been stopped at the start of the current drag.
  bool isZero = false;

  void OnStart() override;
  void OnDrag() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
};

}  // namespace game
