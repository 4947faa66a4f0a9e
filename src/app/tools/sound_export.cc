#include "app/tools/sound_export.h"

#include <cstdio>

#include "app/tools/output_folder.h"
#include "assets/sound_clips.h"
#include "platform/audio/wav_writer.h"

namespace app {

int ExportSounds(const std::filesystem::path& folder) {
  if (!MakeOutputFolder(folder)) return 1;
  // The first file that cannot be written says why; the rest would only repeat it.
  for (const game::assets::MixedClip& sound : game::assets::Sounds().every)
    if (!engine::WriteWav(*sound.clip, folder / (sound.clip->name() + ".wav"))) return 1;
  std::printf("jetlane: wrote %zu clips to %s\n", game::assets::Sounds().every.size(), folder.c_str());
  return 0;
}

}  // namespace app
