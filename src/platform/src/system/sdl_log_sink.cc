#include "platform/system/sdl_log_sink.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace engine {

void SendLogToSdl(bool verbose) {
#if defined(__ANDROID__)
  verbose = true;
#endif
  // Printed by length, so a line needs no terminated copy on the heap.
  Log::SetSink([verbose](LogLevel level, std::string_view text) {
    if (level == LogLevel::Info && !verbose) return;
    const int length = static_cast<int>(text.size());
    if (level == LogLevel::Error)
      SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%.*s", length, text.data());
    else
      SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%.*s", length, text.data());
  });
}

}  // namespace engine
