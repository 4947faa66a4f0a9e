/*
 * Fits a saved window placement to the displays present now. It picks the display the window
 * overlaps most, or the first if it overlaps none, then limits size and position to it; the other
 * fields are kept.
 */
#include "platform/window/window_placement.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {
namespace {

int64_t OverlapArea(const SDL_Rect& a, const SDL_Rect& b) {
  const int64_t width = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const int64_t height = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  // Both sides must be positive, or the two negatives of rectangles apart diagonally would
  // multiply into an overlap.
  return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

WindowPlacement WindowPlacement::FittedTo(std::span<const SDL_Rect> displays, glm::ivec2 minimum) const {
  if (displays.empty()) return *this;
  // Sizes from a damaged file can be anything; the overlap is judged on a sane one.
  const glm::ivec2 sane = glm::max(size, minimum);
  const SDL_Rect window{position.x, position.y, sane.x, sane.y};
  const auto most = std::max_element(
      displays.begin(), displays.end(),
      [&](const SDL_Rect& a, const SDL_Rect& b) { return OverlapArea(window, a) < OverlapArea(window, b); });
  const bool seen = OverlapArea(window, *most) > 0;
  const SDL_Rect& display = seen ? *most : displays.front();

  WindowPlacement fitted = *this;
  const glm::ivec2 room{display.w, display.h};
  // The minimum is cut to the room first, so the bounds cannot cross: minimum 800 on a display 600
  // wide gives 600.
  fitted.size = glm::clamp(size, glm::min(minimum, room), room);
  const glm::ivec2 origin{display.x, display.y};
  fitted.position =
      seen ? glm::clamp(position, origin, origin + room - fitted.size) : origin + (room - fitted.size) / 2;
  return fitted;
}

}  // namespace engine
