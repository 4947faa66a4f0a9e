#include "platform/system/sdl_log_sink.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace engine {

void SendLogToSdl() {
  // Printed by length, so a line needs no terminated copy on the heap.
  Log::SetSink([](LogLevel level, std::string_view text) {
    const int length = static_cast<int>(text.size());
    if (level == LogLevel::Error)
      SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%.*s", length, text.data());
    else
      SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%.*s", length, text.data());
  });
}

}  // namespace engine
