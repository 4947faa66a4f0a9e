#include "app/sound_export.h"

#include <cstdio>
#include <system_error>

#include "assets/sound_clips.h"
#include "platform/audio/wav_writer.h"

namespace app {

int ExportSounds(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "jetlane: cannot create the folder %s: %s\n", folder.c_str(),
                 error.message().c_str());
    return 1;
  }
  // The first file that cannot be written says why; the rest would only repeat it.
  for (const game::assets::MixedClip& sound : game::assets::Sounds().every)
    if (!engine::WriteWav(*sound.clip, folder / (sound.clip->name() + ".wav"))) return 1;
  std::printf("jetlane: wrote %zu clips to %s\n", game::assets::Sounds().every.size(), folder.c_str());
  return 0;
}

}  // namespace app
