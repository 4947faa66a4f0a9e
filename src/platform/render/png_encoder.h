// Screenshots as PNG files: 8-bit RGBA, every row unfiltered, the image data in stored (uncompressed)
// deflate blocks. No compression library is needed; the files are bigger than a compressor's, which
// is fine for tests and bug reports.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Rows top first, four bytes a pixel. Empty when a side is not positive or the pixels do not match.
std::vector<uint8_t> EncodePng(int width, int height, std::span<const uint8_t> rgba);
// Logs one error line and returns false when the image is unusable or the file cannot be written.
bool WritePngFile(const std::string& path, int width, int height, std::span<const uint8_t> rgba);

}  // namespace engine
