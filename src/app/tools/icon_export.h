// Writes the game's icon as PNG files in the layout of a desktop icon theme, one per size, so the
// build can install the very icon the window shows.
#pragma once

#include <filesystem>

namespace app {

// Writes "<size>x<size>/apps/<application id>.png" for every icon size under the folder, creating
// what is missing. The program's exit code: 0 when every file was written, 1 after saying what could
// not be.
int ExportIcons(const std::filesystem::path& folder);

}  // namespace app
