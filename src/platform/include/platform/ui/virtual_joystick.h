// The on-screen stick that steers the craft. A fixed base: the direction is the finger's offset from
// the joystick's centre over the handle range, y up, inside the unit circle (so each component lies
// in [-1, 1]), 0 inside the dead zone and 0 as soon as the finger lifts.
#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/control.h"

namespace engine {

class RectTransform;

class VirtualJoystick : public Control {
 public:
  VirtualJoystick() : Control(WidgetKind::Joystick) {}

  // The offset that reads as full deflection, as a share of half the joystick's shorter side.
  float handleRange = 1;
  // Offsets shorter than this share of the range read as 0, so a resting thumb does not drift.
  float deadZone = 0.1f;
  // The knob, if any: its anchoredPosition follows the direction from 0 at rest.
  RectTransform* handle = nullptr;

  glm::vec2 direction() const { return direction_; }
  // For the keyboard, the gamepad and the automation driver; each component is clamped to [-1, 1].
  void SetDirection(glm::vec2 direction);

 protected:
  void OnPointerDown(glm::vec2 position) override { SetDirection(DirectionAt(position)); }
  void OnPointerMove(glm::vec2 position) override { SetDirection(DirectionAt(position)); }
  void OnPointerUp(glm::vec2) override { SetDirection({0, 0}); }
  void OnPointerCancel() override { SetDirection({0, 0}); }

 private:
  // Half the shorter side times the handle range, in screen pixels.
  float RangeInPixels() const;
  glm::vec2 DirectionAt(glm::vec2 position) const;

  glm::vec2 direction_{0, 0};
};

}  // namespace engine
