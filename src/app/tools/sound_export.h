// Writes every sound the game synthesises as a WAV file, so anyone can listen to and measure the
// clips outside the game.
#pragma once

#include <filesystem>

namespace app {

// Writes "<clip name>.wav" for every clip into the folder, creating it when missing. The program's
// exit code: 0 when every file was written, 1 after saying what could not be.
int ExportSounds(const std::filesystem::path& folder);

}  // namespace app
