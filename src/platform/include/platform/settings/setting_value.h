// One saved setting: a 32-bit int or a 32-bit float. It is kept as its bit pattern, so "unchanged"
// means bit-identical: -0 written over 0 is a change.
#pragma once

#include <cstdint>

#include "platform/core/bit_cast.h"

namespace engine {

static_assert(sizeof(int) == sizeof(std::int32_t), "settings hold 32-bit ints");

enum class SettingType : std::uint8_t { Int, Float };

struct SettingValue {
  SettingType type = SettingType::Int;
  std::uint32_t bits = 0;

  static constexpr SettingValue Int(std::int32_t value) {
    return {SettingType::Int, BitCast<std::uint32_t>(value)};
  }
  static constexpr SettingValue Float(float value) {
    return {SettingType::Float, BitCast<std::uint32_t>(value)};
  }
  constexpr std::int32_t AsInt() const { return BitCast<std::int32_t>(bits); }
  constexpr float AsFloat() const { return BitCast<float>(bits); }

  friend constexpr bool operator==(SettingValue, SettingValue) = default;
};

}  // namespace engine
