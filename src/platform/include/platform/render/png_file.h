// Screenshots and icons as PNG files, written compressed through SDL_image, which ships wherever SDL
// does (a phone included).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Rows top first, four bytes a pixel (RGBA). Logs one error line and returns false when a side is not
// positive, the pixels do not match the size, or the file cannot be written whole (a full disk, or
// something other than a plain file at the path).
bool WritePngFile(const std::string& path, int width, int height, std::span<const uint8_t> rgba);

}  // namespace engine
