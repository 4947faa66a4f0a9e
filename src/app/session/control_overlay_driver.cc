#include "app/session/control_overlay_driver.h"

#include "platform/core/game_object.h"
#include "platform/ui/control.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_joystick.h"
#include "services/scene_names.h"

namespace app {
ControlMode ControlOverlayDriver::UpdateMode(engine::Runtime& runtime) {
  const auto* joystick = widgets_.Find<engine::VirtualJoystick>(runtime, game::objects::kMoveJoystick);
  const ControlMode mode =
      joystick && runtime.ui().CanPress(*joystick) ? ControlMode::Steer : ControlMode::Navigate;
  if (mode == mode_) return mode;
  mode_ = mode;
  engine::FocusNavigator& focus = runtime.ui().focus();
  if (mode == ControlMode::Steer)
    focus.Hide();
  else if (joystick && joystick->isActiveAndEnabled())
    focus.Show();  // an overlay came over the race
  return mode;
}

void ControlOverlayDriver::Apply(const ControlCommands& commands, engine::Runtime& runtime) {
  if (commands.joystick) Steer(runtime, *commands.joystick);
  if (commands.throttleChange != 0) MoveThrottle(runtime, commands.throttleChange);
  glm::vec2 at;
  if (commands.nitroDown && Press(runtime, game::objects::kNosDown, kNitroPointer, at)) nitroAt_ = at;
  if (commands.nitroUp && nitroAt_) {
    runtime.ui().PointerUp(kNitroPointer, *nitroAt_);
    nitroAt_.reset();
  }
  if (commands.cameraTap) Tap(runtime, game::objects::kChangeCamera);
  // The pause overlay covers the pause button, so the same key then presses its resume button.
  if (commands.pauseTap && !Tap(runtime, game::objects::kPauseMenu)) Tap(runtime, game::objects::kResume);
  if (commands.backKey) runtime.input().SetKey(engine::Key::Escape, *commands.backKey);
  engine::FocusNavigator& focus = runtime.ui().focus();
  if (commands.focusMove) focus.Move(*commands.focusMove);
  if (commands.confirmDown) focus.Press();
  if (commands.confirmUp) focus.Release();
}

bool ControlOverlayDriver::Press(engine::Runtime& runtime, std::string_view name,
                                 engine::UiSystem::PointerId pointer, glm::vec2& at) {
  const auto* button = widgets_.Find<engine::Control>(runtime, name);
  // Whatever covers the button would take the press, as it would take a finger's; a key only ever
  // means this button, so it does nothing then.
  if (!button || !runtime.ui().CanPress(*button)) return false;
  const glm::vec2 centre = button->screenRect().center();
  if (!runtime.ui().PointerDown(pointer, centre)) return false;  // held already
  at = centre;
  return true;
}

// Keys are all or nothing, and what the craft meets is decided within bands of height no taller than
// a car: up and down push the joystick only part of the way, so a tap moves the craft by a band and
// not past it. Sideways the lanes are wide and the keys push fully.
void ControlOverlayDriver::Steer(engine::Runtime& runtime, glm::vec2 direction) {
  auto* joystick = widgets_.Find<engine::VirtualJoystick>(runtime, game::objects::kMoveJoystick);
  if (joystick && joystick->interactable())
    joystick->SetDirection({direction.x, direction.y * kVerticalShare});
}

void ControlOverlayDriver::MoveThrottle(engine::Runtime& runtime, float change) {
  auto* throttle = widgets_.Find<engine::Slider>(runtime, game::objects::kThrottleSlider);
  if (throttle)
    throttle->SetValueAsDrag(throttle->value() + change * (throttle->maxValue() - throttle->minValue()));
}

bool ControlOverlayDriver::Tap(engine::Runtime& runtime, std::string_view name) {
  glm::vec2 at;
  if (!Press(runtime, name, kTapPointer, at)) return false;
  runtime.ui().PointerUp(kTapPointer, at);
  return true;
}

}  // namespace app
