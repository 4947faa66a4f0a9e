/*
 * Checks the short texts that labels show for numbers. A table pins down the expected strings for
 * one-decimal, general and integer forms, and a sweep of some 52,000 values then compares the
 * one-decimal rounding with a reference built on FixedChars. The last test covers floats that an
 * int cannot hold.
 */
#include "platform/core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/float_chars.h"

namespace engine {
namespace {

struct TextCase {
  const char* what;
  // A call and not a stored text, so that each row carries the very expression it tests.
  std::function<ShortText()> write;
  const char* expected;
};

TEST(NumberTextTest, LabelsShowNumbersInOneFormat) {
  const TextCase cases[] = {
      {"one decimal keeps a needed digit", [] { return OneDecimalText(12.5); }, "12.5"},
      {"one decimal drops a zero digit", [] { return OneDecimalText(3.0); }, "3"},
      {"one decimal rounds", [] { return OneDecimalText(3.27); }, "3.3"},
      {"zero", [] { return OneDecimalText(0.0); }, "0"},
      {"an exact tie goes to even", [] { return OneDecimalText(0.25); }, "0.2"},
      {"a float is widened first", [] { return OneDecimalText(3.3f); }, "3.3"},
      {"a small negative rounds to plain zero", [] { return OneDecimalText(-0.04); }, "0"},
      {"float product in general form", [] { return FloatText(76 * 0.45f); }, "34.2"},
      {"float sum in general form", [] { return FloatText(3 * 0.1f); }, "0.3"},
      {"whole float in general form", [] { return FloatText(1350.0f); }, "1350"},
      {"integer", [] { return IntText(263); }, "263"},
      {"no grouping", [] { return IntText(1234567); }, "1234567"},
      {"truncated money", [] { return IntText(TruncateToInt(57.9f)); }, "57"},
      {"truncated toward zero", [] { return IntText(TruncateToInt(-2.7f)); }, "-2"},
      {"composed label", [] { return ShortText("+").AppendOneDecimal(0.3).Append("s"); }, "+0.3s"},
  };
  // write() returns a temporary, so its view must be used within the same expression, as it is
  // here.
  for (const TextCase& c : cases) EXPECT_EQ(c.write().view(), c.expected) << c.what;
}

// What one decimal must show: the exact binary value rounded to tenths, ties to even, without a
// trailing ".0" or a minus on zero.
std::string ExactOneDecimal(double value) {
  char buffer[352];
  std::string text(FixedChars(buffer, value, 1));
  // The ".0" must go before the sign is looked at: -0.04 gives "-0.0", then "-0", then "0". In the
  // other order "-0.0" would not match "-0" and the minus would stay.
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text == "-0" ? "0" : text;
}

TEST(NumberTextTest, OneDecimalRoundsEveryValueAsTheExactConversionDoes) {
  std::vector<double> values = {0.05,
                                0.15,
                                0.25,
                                0.35,
                                0.45,
                                0.95,
                                9.95,
                                99.95,
                                2.45,
                                -0.05,
                                -0.15,
                                -0.25,
                                -0.95,
                                -9.96,
                                0.0,
                                -0.0,
                                1e14 + 0.05,
                                1e15,
                                -1e16,
                                123456789.25,
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::denorm_min()};
  // Near every tie: multiples of 0.05 as arithmetic reaches them, one step of the last bit either side.
  for (int k = -4000; k <= 4000; ++k) {
    const double tie = k * 0.05;
    // The 1e300 arguments give only the direction of the step, not its size.
    values.insert(values.end(), {tie, std::nextafter(tie, -1e300), std::nextafter(tie, 1e300)});
    // Passing through float shifts most ties by far more than one double step, to the kind of
    // value a widened float argument has.
    values.push_back(static_cast<double>(static_cast<float>(tie)));
  }
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> spread(-2e6, 2e6);
  // The divisor cycles from 1 to 1,000,000, so the range shrinks from two million either way down
  // to two.
  for (int i = 0; i < 20000; ++i) values.push_back(spread(random) / std::pow(10.0, i % 7));
  // Comparing texts lets NaN be checked like the rest, though it equals no number. ASSERT stops at
  // the first mismatch instead of reporting thousands.
  for (const double value : values) ASSERT_EQ(OneDecimalText(value).view(), ExactOneDecimal(value)) << value;
}

TEST(NumberTextTest, TruncationSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(TruncateToInt(3e10f), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would give a wider type.
  EXPECT_EQ(TruncateToInt(-3e10f), -2147483647 - 1);
  EXPECT_EQ(TruncateToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace engine
