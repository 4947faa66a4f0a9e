// Copies the on-screen joystick and the throttle slider into the craft every physics step.
#pragma once

#include "platform/core/component.h"

namespace engine {
class Slider;
class VirtualJoystick;
}  // namespace engine

namespace game {

class JoystickController : public engine::Component {
 public:
  engine::VirtualJoystick* moveJoystick = nullptr;
  engine::Slider* throttleSlider = nullptr;

  void OnPhysicsStep() override;
};

}  // namespace game
