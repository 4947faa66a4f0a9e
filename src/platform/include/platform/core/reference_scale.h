// How a layout authored for a reference resolution fits a screen: the smaller of the two axis ratios,
// so the whole layout shows on any screen shape. The UI scales canvases by it and input scales
// pointer movement by it, so both agree on what one reference unit is.
#pragma once

#include <algorithm>
#include <glm/vec2.hpp>

namespace engine {

inline constexpr glm::vec2 kReferenceResolution{1920, 1080};

inline float ReferenceScale(glm::vec2 screenSize, glm::vec2 reference = kReferenceResolution) {
  return std::min(screenSize.x / reference.x, screenSize.y / reference.y);
}

}  // namespace engine
