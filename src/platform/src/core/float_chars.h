// Floating-point numbers written into a caller's buffer, free of the locale. std::to_chars does it
// where the standard library has the floating-point overloads; the web's libc++ 13 has only the
// integer ones, so there printf writes them, which gives the same digits in the C locale the
// program never leaves (to_chars with a precision is defined as printf's conversion).
#pragma once

#include <span>
#include <string_view>

namespace engine {

// Fixed notation with `decimals` digits after the point ("%.*f").
std::string_view FixedChars(std::span<char> buffer, double value, int decimals);
// General notation with up to `precision` significant digits ("%.*g").
std::string_view GeneralChars(std::span<char> buffer, double value, int precision);

// printf's forms of the two, used where to_chars is missing; kept callable everywhere so the
// desktop's tests hold them to to_chars's digits.
std::string_view PrintfFixedChars(std::span<char> buffer, double value, int decimals);
std::string_view PrintfGeneralChars(std::span<char> buffer, double value, int precision);

}  // namespace engine
