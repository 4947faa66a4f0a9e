/*
 * Passes the touch controls on as the craft's flyAxis and throttle, and does nothing while no
 * craft exists.
 */
#include "run/joystick_controller.h"

#include "platform/ui/slider.h"
#include "platform/ui/virtual_joystick.h"
#include "run/plane_controller.h"

namespace game {

void JoystickController::OnPhysicsStep() {
  PlaneController* craft = PlaneController::Instance;
  if (!craft) return;
  craft->flyAxis = moveJoystick->direction();
  craft->throttle = throttleSlider->value();
}

}  // namespace game
