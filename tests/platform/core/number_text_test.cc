#include "platform/core/number_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

struct TextCase {
  const char* what;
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
  for (const TextCase& c : cases) EXPECT_EQ(c.write().view(), c.expected) << c.what;
}

TEST(NumberTextTest, TruncationSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(TruncateToInt(3e10f), 2147483647);
  EXPECT_EQ(TruncateToInt(-3e10f), -2147483647 - 1);
  EXPECT_EQ(TruncateToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace engine
