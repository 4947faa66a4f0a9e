// Reads back the PNG files the game writes (RGBA, unfiltered rows, stored deflate blocks) the way a
// decoder would, checking every CRC and the Adler-32, so tests can look at what was drawn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace render_testing {

struct StoredPng {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> ihdrTail;  // depth, colour type, compression, filter, interlace
  std::vector<uint8_t> pixels;    // RGBA rows, top first, without their filter bytes
  std::string error;              // empty when the file read cleanly

  const uint8_t* At(uint32_t x, uint32_t y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * 4];
  }
};

namespace detail {

inline uint32_t BigEndian(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Bit by bit, independent of the encoder's table.
inline uint32_t Crc(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

inline bool InflateStored(const std::vector<uint8_t>& z, std::vector<uint8_t>& out) {
  if (z.size() < 6 || ((z[0] << 8) | z[1]) % 31 != 0 || (z[0] & 0x0F) != 8) return false;
  size_t at = 2;
  for (bool last = false; !last;) {
    if (at + 5 > z.size() || (z[at] & 0x06) != 0) return false;  // only stored blocks are expected
    last = z[at] & 1;
    const auto len = static_cast<uint16_t>(z[at + 1] | (z[at + 2] << 8));
    const auto nlen = static_cast<uint16_t>(z[at + 3] | (z[at + 4] << 8));
    if (static_cast<uint16_t>(~len) != nlen || at + 5 + len > z.size()) return false;
    out.insert(out.end(), z.begin() + static_cast<long>(at) + 5, z.begin() + static_cast<long>(at) + 5 + len);
    at += 5 + len;
  }
  uint32_t a = 1, b = 0;
  for (uint8_t byte : out) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return at + 4 == z.size() && BigEndian(&z[at]) == ((b << 16) | a);
}

inline StoredPng Failed(std::string why) {
  StoredPng png;
  png.error = std::move(why);
  return png;
}

}  // namespace detail

inline StoredPng ReadStoredPng(const std::vector<uint8_t>& file) {
  using namespace detail;
  const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) return Failed("signature");
  StoredPng png;
  std::vector<uint8_t> z;
  std::string order;
  for (size_t at = 8; at < file.size();) {
    if (at + 12 > file.size()) return Failed("truncated chunk");
    const uint32_t length = BigEndian(&file[at]);
    if (at + 12 + length > file.size()) return Failed("chunk runs past the end");
    const std::string type(file.begin() + static_cast<long>(at) + 4,
                           file.begin() + static_cast<long>(at) + 8);
    if (Crc(&file[at + 4], length + 4) != BigEndian(&file[at + 8 + length])) return Failed("crc of " + type);
    const uint8_t* data = &file[at + 8];
    if (type == "IHDR") {
      png.width = BigEndian(data);
      png.height = BigEndian(data + 4);
      png.ihdrTail.assign(data + 8, data + 13);
    }
    if (type == "IDAT") z.insert(z.end(), data, data + length);
    order += type + " ";
    at += 12 + length;
  }
  if (order != "IHDR IDAT IEND ") return Failed("chunks " + order);
  std::vector<uint8_t> raw;
  if (!InflateStored(z, raw)) return Failed("zlib stream");
  const size_t row = static_cast<size_t>(png.width) * 4;
  if (raw.size() != (row + 1) * png.height) return Failed("image data size");
  for (size_t y = 0; y < png.height; ++y) {
    if (raw[y * (row + 1)] != 0) return Failed("filter type");
    png.pixels.insert(png.pixels.end(), raw.begin() + static_cast<long>(y * (row + 1) + 1),
                      raw.begin() + static_cast<long>((y + 1) * (row + 1)));
  }
  return png;
}

inline StoredPng ReadStoredPngFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return detail::Failed("cannot open " + path);
  return ReadStoredPng(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace render_testing
