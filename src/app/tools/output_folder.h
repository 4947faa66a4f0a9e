// The folder a program option writes its files into (--export-sounds, --export-icons).
#pragma once

#include <filesystem>

namespace app {

// Creates the folder and what leads to it where missing; false after printing why it cannot be.
bool MakeOutputFolder(const std::filesystem::path& folder);

}  // namespace app
