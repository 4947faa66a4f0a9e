#include "platform/window/display_loss.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "platform/core/log.h"

namespace engine {
namespace {

std::function<void()>& Ending() {
  static std::function<void()> ending;
  return ending;
}

#if defined(__linux__) && !defined(__ANDROID__)
// Xlib's own types, kept opaque: SDL loads the library itself, so the game neither includes nor links
// it, and finds its one function in the copy SDL already loaded.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);

int EndOnLostDisplay(void*) {
  Log::Error("The display went away; the game ends");
  if (Ending()) std::exchange(Ending(), {})();
  // Xlib would exit() from inside its own call once this returns, running every static destructor
  // while the game is still on the stack; leaving at once is the one safe way out.
  std::fflush(nullptr);
  std::_Exit(1);
}

void Watch() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return;
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!xlib) return;
  if (auto* set = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler")))
    set(EndOnLostDisplay);
  dlclose(xlib);
}
#else
void Watch() {}
#endif

}  // namespace

void DisplayLoss::OnLoss(std::function<void()> ending) {
  const bool watching = static_cast<bool>(Ending());
  Ending() = std::move(ending);
  if (!watching && Ending()) Watch();
}

}  // namespace engine
