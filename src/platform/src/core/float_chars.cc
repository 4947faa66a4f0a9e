/*
 * Formats doubles into the caller's buffer with to_chars where the library has it for floating
 * point, and with snprintf elsewhere. The returned view points into that buffer, so it lasts only
 * as long as the buffer does and until it is next written.
 */
#include "core/float_chars.h"

#include <charconv>
#include <cstdio>

namespace engine {
namespace {

std::string_view Printed(std::span<char> buffer, const char* format, int digits, double value) {
  const int length = std::snprintf(buffer.data(), buffer.size(), format, digits, value);
  if (length < 0) return {};
  // snprintf returns the length it wanted, not what fitted, and keeps one char for the terminator:
  // 123456.79 in a buffer of 8 comes back as the 7 characters "123456.".
  const size_t written =
      static_cast<size_t>(length) < buffer.size() ? static_cast<size_t>(length) : buffer.size() - 1;
  return {buffer.data(), written};
}

#if defined(__cpp_lib_to_chars)
std::string_view Converted(std::span<char> buffer, double value, std::chars_format format, int digits) {
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, digits);
  // A buffer that is too small gives an empty view here, where Printed gives the cut text.
  if (result.ec != std::errc()) return {};
  return {buffer.data(), static_cast<size_t>(result.ptr - buffer.data())};
}
#endif

}  // namespace

std::string_view PrintfFixedChars(std::span<char> buffer, double value, int decimals) {
  return Printed(buffer, "%.*f", decimals, value);
}

std::string_view PrintfGeneralChars(std::span<char> buffer, double value, int precision) {
  return Printed(buffer, "%.*g", precision, value);
}

std::string_view FixedChars(std::span<char> buffer, double value, int decimals) {
#if defined(__cpp_lib_to_chars)
  return Converted(buffer, value, std::chars_format::fixed, decimals);
#else
  return PrintfFixedChars(buffer, value, decimals);
#endif
}

std::string_view GeneralChars(std::span<char> buffer, double value, int precision) {
#if defined(__cpp_lib_to_chars)
  return Converted(buffer, value, std::chars_format::general, precision);
#else
  return PrintfGeneralChars(buffer, value, precision);
#endif
}

}  // namespace engine
