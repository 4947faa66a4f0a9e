#include "platform/core/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "core/float_chars.h"

namespace engine {

ShortText& ShortText::Append(std::string_view text) {
  const size_t room = kCapacity - length_;
  const size_t count = text.size() < room ? text.size() : room;
  text.copy(chars_ + length_, count);
  length_ += count;
  return *this;
}

ShortText& ShortText::AppendInt(long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Append({buffer, static_cast<size_t>(result.ptr - buffer)});
}

ShortText& ShortText::AppendOneDecimal(double value) {
  // Fixed notation rounds the exact binary value, and an exact tie goes to the even digit. The HUD
  // writes a figure or two a frame, so the usual case is rounded here: unless the value in tenths
  // lies within its own rounding error of a half, rounding the product gives the digit the exact
  // value rounds to. Values near a tie, huge ones and non-numbers take the full conversion.
  const double tenths = value * 10;
  if (std::abs(tenths) < 1e15) {
    const double fraction = tenths - std::floor(tenths);
    if (std::abs(fraction - 0.5) > std::abs(tenths) * 0x1p-50 + 0x1p-60) {
      long long rounded = std::llround(tenths);
      if (rounded == 0) return Append("0");
      if (rounded < 0) {
        Append("-");
        rounded = -rounded;
      }
      AppendInt(rounded / 10);
      if (rounded % 10 == 0) return *this;
      const char digit[] = {'.', static_cast<char>('0' + rounded % 10)};
      return Append({digit, 2});
    }
  }
  char buffer[352];
  std::string_view text = FixedChars(buffer, value, 1);
  if (text.ends_with(".0")) text.remove_suffix(2);
  if (text == "-0") text = "0";
  return Append(text);
}

ShortText& ShortText::AppendFloat(float value) {
  char buffer[32];
  return Append(GeneralChars(buffer, value, 7));
}

ShortText IntText(long long value) {
  return ShortText().AppendInt(value);
}
ShortText OneDecimalText(double value) {
  return ShortText().AppendOneDecimal(value);
}
ShortText FloatText(float value) {
  return ShortText().AppendFloat(value);
}

int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace engine
