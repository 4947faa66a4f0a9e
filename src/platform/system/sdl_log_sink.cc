#include "platform/system/sdl_log_sink.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

namespace engine {

void SendLogToSdl(bool verbose) {
#if defined(__ANDROID__)
  verbose = true;
#endif
  Log::SetSink([verbose](LogLevel level, std::string_view text) {
    if (level == LogLevel::Info && !verbose) return;
    const std::string line(text);
    if (level == LogLevel::Error)
      SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
    else
      SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
  });
}

}  // namespace engine
