// CRC-32 with the zlib polynomial, the check replay files carry over their bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

uint32_t Crc32(std::span<const uint8_t> bytes);
uint32_t Crc32(std::string_view bytes);

}  // namespace engine
