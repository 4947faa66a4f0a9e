// Writes a clip as a 16-bit mono WAV file, so the sounds synthesised in code can be listened to and
// compared outside the game.
#pragma once

#include <filesystem>

#include "platform/audio/audio_clip.h"

namespace engine {

// False, with one error line in the log, when the file cannot be written.
bool WriteWav(const AudioClip& clip, const std::filesystem::path& file);

}  // namespace engine
