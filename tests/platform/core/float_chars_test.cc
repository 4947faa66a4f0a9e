/*
 * Holds the printf-based number formatting to the digits std::to_chars gives, in fixed and general
 * form, over chosen edge values and 6000 seeded random ones. The helpers that make the reference
 * text and the values are compiled only where the library has floating-point to_chars. The buffer
 * test needs no reference and runs everywhere.
 */
#include "core/float_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// The reference digits: the desktop library's to_chars. Where the library lacks it there is nothing
// to hold printf to, and the test is skipped.
#if defined(__cpp_lib_to_chars)
std::string ToChars(double value, std::chars_format format, int digits) {
  // Room for the longest text asked for: the largest double in fixed form has 309 digits before
  // the point, and a sign, a point and one decimal may join them.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, digits);
  // to_chars writes no terminating null, so the end of the text comes from result.ptr.
  return {buffer, result.ptr};
}

std::vector<double> Samples() {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> values = {0.0,
                                -0.0,
                                0.05,
                                0.25,
                                0.35,
                                -0.25,
                                1.0 / 3,
                                12.5,
                                1e-7,
                                1e-5,
                                123456.7,
                                1e15,
                                1.5e16,
                                1e300,
                                -1e300,
                                5e-324,
                                2.675,
                                0.15f,
                                3.3f,
                                1350.f,
                                1234567.f,
                                1e7f,
                                12345678.f,
                                inf,
                                -inf,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<float>::max()};
  // Floats the way the HUD meets them: speeds, distances and money over their whole ranges.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> small(-1000.f, 1000.f);
  // Drawing the exponent evenly gives tiny and huge magnitudes equal shares; drawing the value
  // itself evenly would give almost only large ones.
  std::uniform_real_distribution<double> exponent(-12, 12);
  for (int i = 0; i < 2000; ++i) {
    values.push_back(small(random));
    // Rounded to float and widened again by the vector, so the double carries a float's digits, as
    // 0.1f becomes about 0.10000000149.
    values.push_back(static_cast<float>(std::pow(10.0, exponent(random))));
    values.push_back(std::pow(10.0, exponent(random)));
  }
  return values;
}
#endif

TEST(FloatCharsTest, PrintfWritesTheDigitsToCharsWrites) {
#if !defined(__cpp_lib_to_chars)
  GTEST_SKIP() << "this standard library has no floating-point to_chars to compare with";
#else
  struct Form {
    const char* name;
    std::chars_format format;
    std::string_view (*printed)(std::span<char>, double, int);
    // Decimals after the point in the fixed form, significant digits in the general one.
    int digits;
  };
  const Form forms[] = {
      {"fixed, one decimal", std::chars_format::fixed, PrintfFixedChars, 1},
      {"fixed, no decimal", std::chars_format::fixed, PrintfFixedChars, 0},
      {"general, seven digits", std::chars_format::general, PrintfGeneralChars, 7},
      {"general, one digit", std::chars_format::general, PrintfGeneralChars, 1},
  };
  char buffer[400];
  for (const Form& form : forms) {
    for (double value : Samples()) {
      EXPECT_EQ(form.printed(std::span<char>(buffer), value, form.digits),
                ToChars(value, form.format, form.digits))
          << form.name << " of " << value;
    }
  }
#endif
}

TEST(FloatCharsTest, ATooSmallBufferGetsWhatFitsAndNoOverrun) {
  char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
  // The full text, "123456.8", needs eight characters. The span offers five of the buffer's eight
  // bytes and yields four characters, as snprintf keeps one place for its null; the sixth byte is
  // the guard checked below.
  const std::string_view text = PrintfFixedChars(std::span(buffer, 5), 123456.75, 1);
  EXPECT_EQ(text, "1234");
  EXPECT_EQ(buffer[5], 'x');
}

}  // namespace
}  // namespace engine
