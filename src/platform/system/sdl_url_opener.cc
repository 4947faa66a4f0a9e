/*
 * Opens an address through SDL, copied first because a string_view need not be null-terminated; a
 * failure is logged.
 */
#include "platform/system/sdl_url_opener.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

namespace engine {

void SdlUrlOpener::Open(std::string_view url) {
  const std::string address(url);
  if (SDL_OpenURL(address.c_str()) != 0) Log::Error("cannot open " + address + ": " + SDL_GetError());
}

}  // namespace engine
