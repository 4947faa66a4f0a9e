/*
 * Answers whether SDL names the running platform as Android or iOS.
 */
#include <SDL.h>

#include <string_view>

#include "platform/input/touch_device.h"

namespace engine {

bool IsTouchOnlyDevice() {
  const std::string_view platform = SDL_GetPlatform();
  return platform == "Android" || platform == "iOS";
}

}  // namespace engine
