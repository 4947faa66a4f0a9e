// Files written where the player points the program: a recording, a screenshot, exported sounds and
// icons. Only a plain file is ever replaced there, never a device, a pipe, a folder or a link that
// happens to sit at the path, and a write counts only once every byte is on the disk, so a full disk
// is an error and not a short file left behind as if it were whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing when a file may be written at `path`: nothing is there yet, or a plain file is. Otherwise
// what is there instead, for the line that refuses it.
std::optional<std::string> WhyNotAPlainFile(const std::filesystem::path& path);

// Writes `bytes` whole to `path` through a file beside it that is renamed over it, so a failed write
// leaves whatever was there. False after one error line naming the file and what went wrong.
bool WritePlainFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
