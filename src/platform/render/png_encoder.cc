/*
 * Encodes RGBA pixels as a PNG without compressing them, and can write the result to a file.
 * EncodePng checks the size, then appends the signature and three chunks; the pixel chunk's data
 * comes from ZlibStoredImage, and PutChunk frames each with its length and checksum. WritePngFile
 * takes an empty result as a refusal and reports each failure through the log.
 */
#include "platform/render/png_encoder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/crc32.h"
#include "platform/core/log.h"

namespace engine {
namespace {

// A stored block gives its length in 16 bits, so this is the most one can hold.
constexpr size_t kMaxStoredBlock = 65535;

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The array has five elements for the literal's terminating null, which is not written. The length
// counts the data alone, while the checksum covers type and data, hence typeStart is taken after
// the length.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t typeStart = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, Crc32({out.data() + typeStart, out.size() - typeStart}));
}

// Prefixes each row with filter type 0 and wraps the whole in a zlib stream of stored blocks.
std::vector<uint8_t> ZlibStoredImage(int width, int height, std::span<const uint8_t> rgba) {
  // Each row grows by its filter byte: 1920 by 1080 gives 7681 * 1080 = 8295480 bytes, split below
  // into 126 full blocks and one of 38070.
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const uint8_t* row = rgba.data() + rowBytes * static_cast<size_t>(y);
    raw.insert(raw.end(), row, row + rowBytes);
  }

  std::vector<uint8_t> z = {0x78, 0x01};  // deflate with a 32 KiB window, no dictionary
  for (size_t offset = 0; offset < raw.size(); offset += kMaxStoredBlock) {
    const size_t length = std::min(kMaxStoredBlock, raw.size() - offset);
    const bool last = offset + length == raw.size();
    // The lowest bit marks the final block and the two above it, both zero, say stored; the rest
    // of the byte is padding.
    z.push_back(last ? 1 : 0);
    const auto len = static_cast<uint16_t>(length);
    // The length is followed by its complement, low byte first, unlike PNG's own numbers. A 2 by 2
    // image has 18 raw bytes, giving 12 00 ED FF.
    for (uint16_t half : {len, static_cast<uint16_t>(~len)}) {
      z.push_back(static_cast<uint8_t>(half & 0xFF));
      z.push_back(static_cast<uint8_t>(half >> 8));
    }
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
             raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
  }
  // Adler-32 over the raw bytes, without the block headers. Reducing at each step keeps both sums
  // below 65521, so they fit the two halves of the result.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(z, (b << 16) | a);
  return z;
}

}  // namespace

// Expects rows from the top down with no gaps between them. The product is taken in size_t, so
// large dimensions do not overflow int, and a mismatch returns an empty vector.
std::vector<uint8_t> EncodePng(int width, int height, std::span<const uint8_t> rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    return {};
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", ZlibStoredImage(width, height, rgba));
  PutChunk(png, "IEND", {});
  return png;
}

bool WritePngFile(const std::string& path, int width, int height, std::span<const uint8_t> rgba) {
  const std::vector<uint8_t> png = EncodePng(width, height, rgba);
  if (png.empty()) {
    Log::Error("Screenshot not written: a " + std::to_string(width) + "x" + std::to_string(height) +
               " image with " + std::to_string(rgba.size()) + " bytes of pixels is not an image");
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const bool written = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // The file is closed even after a short write, and the close counts towards success because
  // buffered bytes may only fail to reach the disk then.
  const bool closed = file && std::fclose(file) == 0;
  if (written && closed) return true;
  Log::Error("Screenshot not written to " + path + ": " + std::strerror(errno));
  return false;
}

}  // namespace engine
