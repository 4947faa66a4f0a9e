// jetlane: the game in a window, or headless for tests and simulation, or its sounds as files.
// SDL_main.h renames main where the platform starts the program itself (SDL's Android activity calls
// SDL_main in the game's library); on the desktop it changes nothing.
#include <SDL_main.h>

#include "app/headless/headless_loop.h"
#include "app/session/app_options.h"
#include "app/tools/icon_export.h"
#include "app/tools/simulation.h"
#include "app/tools/sound_export.h"
#include "app/window/window_loop.h"
#include "platform/system/end_request.h"
#include "platform/system/sdl_log_sink.h"

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  engine::SendLogToSdl(parsed.options.verbose);
  if (!parsed.options.exportSounds.empty()) return app::ExportSounds(parsed.options.exportSounds);
  if (!parsed.options.exportIcons.empty()) return app::ExportIcons(parsed.options.exportIcons);
  if (parsed.options.simulate) return app::RunSimulation(parsed.options);
  engine::EndRequest::Install();
  if (parsed.options.headless) return app::RunHeadless(parsed.options);
  return app::RunWindowed(parsed.options);
}
