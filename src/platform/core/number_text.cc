/*
 * Formats numbers into a fixed-size ShortText; every append ends in Append, which cuts off what no
 * longer fits.
 */
#include "platform/core/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>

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
  // Room for the largest double in fixed notation: a sign, 309 digits, the point and one decimal.
  char buffer[352];
  // Fixed notation rounds the exact binary value, and an exact tie goes to the even digit.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  if (text.ends_with(".0")) text.remove_suffix(2);
  // -0.04 is written as -0.0, loses its suffix and would otherwise read as minus zero.
  if (text == "-0") text = "0";
  return Append(text);
}

ShortText& ShortText::AppendFloat(float value) {
  char buffer[32];
  // Seven significant digits: 1234567 stays whole, 12345678 becomes 1.234568e+07.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return Append({buffer, static_cast<size_t>(result.ptr - buffer)});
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
  // INT_MAX as a float rounds up to 2147483648, so >= catches exactly the values too large for the
  // cast below, whose result would be undefined.
  if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace engine
