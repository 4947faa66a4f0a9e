/*
 * Holds a value within a range and mirrors it on an optional fill image and handle. Drags and
 * SetValueAsDrag pass through ChangeValue, which reports through onValueChanged; SetValue and
 * SetRange update the picture without reporting.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cassert>
#include <glm/common.hpp>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

float Slider::normalizedValue() const {
  const float span = maxValue_ - minValue_;
  // A range of no width shows as empty instead of dividing by zero.
  return span > 0 ? (value_ - minValue_) / span : 0;
}

void Slider::SetRange(float minValue, float maxValue) {
  assert(minValue <= maxValue && "a slider's minimum must not exceed its maximum: swap them");
  minValue_ = minValue;
  maxValue_ = maxValue;
  // Clamps the old value into the new range and redraws it.
  SetValue(value_);
}

void Slider::SetValue(float value) {
  value_ = std::clamp(value, minValue_, maxValue_);
  ShowOnFill();
  ShowOnHandle();
}

// False means the slider cannot be worked now; true does not promise that the value moved.
bool Slider::SetValueAsDrag(float value) {
  if (!isActiveAndEnabled() || !interactable()) return false;
  ChangeValue(value);
  return true;
}

void Slider::DragTo(glm::vec2 position) {
  ChangeValue(glm::mix(minValue_, maxValue_, TravelRect().FractionAlong(position, direction)));
}

Rect Slider::TravelRect() const {
  Rect rect = screenRect();
  if (travelInset <= 0) return rect;
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  // The inset is in canvas units while the rectangle is in pixels, hence the scale.
  const float inset = travelInset * (canvas ? canvas->scaleFactor() : 1);
  if (direction == FillDirection::LeftToRight)
    return {rect.x + inset, rect.y, rect.width - 2 * inset, rect.height};
  return {rect.x, rect.y + inset, rect.width, rect.height - 2 * inset};
}

void Slider::ChangeValue(float value) {
  const float before = value_;
  SetValue(value);
  // Compared after clamping, so dragging on past an end does not report again.
  if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Slider::ShowOnFill() {
  if (!fill) return;
  fill->fillAmount = normalizedValue();
  fill->fillDirection = direction;
}

void Slider::ShowOnHandle() {
  if (!handle) return;
  const float share = normalizedValue();
  const bool horizontal = direction == FillDirection::LeftToRight;
  // Screen y grows downwards, so a bottom-to-top slider's value climbs from its bottom edge.
  handle->anchorMin = handle->anchorMax = horizontal ? glm::vec2(share, 0.5f) : glm::vec2(0.5f, 1 - share);
  handle->pivot = {0.5f, 0.5f};
  // Pulled in from the share's point on the whole length to the same share of the inset run.
  const float pull = (1 - 2 * share) * travelInset;
  // With an inset of 20 on a length of 200, a share of 0.25 pulls by 10: the handle sits at 50 +
  // 10 = 60, which is 20 + 0.25 * 160. Left unscaled, since Place applies the scale.
  handle->anchoredPosition = horizontal ? glm::vec2(pull, 0) : glm::vec2(0, -pull);
}

}  // namespace engine
