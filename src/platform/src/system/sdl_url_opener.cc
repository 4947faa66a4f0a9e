#include "platform/system/sdl_url_opener.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/core/log.h"
#include "platform/system/executable_search.h"

namespace engine {
namespace {

// Where SDL needs a desktop program to open links, whether that program is there.
bool DesktopHasLinkOpener() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* path = std::getenv("PATH");
  return FindExecutable("xdg-open", path ? path : "").has_value();
#else
  return true;
#endif
}

}  // namespace

bool SdlUrlOpener::Open(std::string_view url) {
  const std::string address(url);
  if (!DesktopHasLinkOpener()) {
    Log::Error("Cannot open " + address + ": this desktop has no xdg-open to hand links to a browser");
    return false;
  }
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Error("Cannot open " + address + ": " + SDL_GetError());
  return false;
}

}  // namespace engine
