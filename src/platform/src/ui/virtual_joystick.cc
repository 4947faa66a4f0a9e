/*
 * Converts a screen position into a stick direction, and a direction into the handle's place. Both
 * conversions use the same range and negate y between screen and direction.
 */
#include "platform/ui/virtual_joystick.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

float VirtualJoystick::RangeInPixels() const {
  const Rect rect = screenRect();
  return handleRange * std::min(rect.width, rect.height) / 2;
}

glm::vec2 VirtualJoystick::DirectionAt(glm::vec2 position) const {
  const float range = RangeInPixels();
  if (range <= 0) return {0, 0};
  const glm::vec2 offset = position - screenRect().center();
  const glm::vec2 deflection = glm::vec2(offset.x, -offset.y) / range;
  const float length = glm::length(deflection);
  // Measured as a fraction of the range: at range 50, an offset of 5 pixels is 0.1. Beyond the
  // dead zone nothing is rescaled, so output starts at deadZone rather than 0.
  if (length < deadZone) return {0, 0};
  return length > 1 ? deflection / length : deflection;
}

void VirtualJoystick::SetDirection(glm::vec2 direction) {
  direction_ = glm::clamp(direction, glm::vec2(-1), glm::vec2(1));
  if (!handle) return;
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  // Pixels become canvas units here: 100 pixels at scale 2 are 50.
  const float referenceRange = RangeInPixels() / canvas->scaleFactor();
  handle->anchoredPosition = glm::vec2(direction_.x, -direction_.y) * referenceRange;
}

}  // namespace engine
