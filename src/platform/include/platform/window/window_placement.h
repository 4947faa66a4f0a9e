// Where a window sits on the desktop: its position and size as an ordinary window, and whether it
// was maximised or fullscreen on top of that. The size is in the desktop's units, not pixels.
#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <span>

namespace engine {

struct WindowPlacement {
  glm::ivec2 position{0, 0};
  glm::ivec2 size{0, 0};
  bool maximised = false;
  bool fullscreen = false;

  // This placement as it can be shown on the desktop's displays now (their usable areas): on the
  // display it overlaps most, no larger than that display and no smaller than `minimum`, wholly
  // inside it. Centred on the first display when it overlaps none (a screen since unplugged).
  WindowPlacement FittedTo(std::span<const SDL_Rect> displays, glm::ivec2 minimum) const;
};

}  // namespace engine
