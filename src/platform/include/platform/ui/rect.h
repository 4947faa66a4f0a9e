// A rectangle in screen pixels, as the UI lays widgets out and hit-tests fingers: x right, y down,
// origin at the top-left of the screen, the way pointer events arrive.
#pragma once

#include <algorithm>
#include <glm/vec2.hpp>

namespace engine {

// How a gauge fills its rectangle and which way a slider's value grows.
enum class FillDirection { LeftToRight, BottomToTop };

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width / 2, y + height / 2}; }

  // Half-open, so the seam between two adjacent buttons belongs to exactly one of them.
  bool Contains(glm::vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  // Strict in the same way: two buttons side by side do not overlap.
  bool Overlaps(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }

  // Where a point lies along the direction, from 0 at the start edge to 1 at the far edge, clamped.
  float FractionAlong(glm::vec2 point, FillDirection direction) const {
    const bool horizontal = direction == FillDirection::LeftToRight;
    const float length = horizontal ? width : height;
    if (length <= 0) return 0;
    const float travelled = horizontal ? point.x - x : y + height - point.y;
    return std::clamp(travelled / length, 0.0f, 1.0f);
  }

  // The part a gauge filled to the fraction covers; a sprite is cropped by the same fraction.
  Rect Portion(float fraction, FillDirection direction) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (direction == FillDirection::LeftToRight) return {x, y, width * fraction, height};
    return {x, y + height * (1 - fraction), width, height * fraction};
  }
};

}  // namespace engine
