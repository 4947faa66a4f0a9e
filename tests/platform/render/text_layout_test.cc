#include "platform/render/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAreArray;
using H = Label::HorizontalAlignment;
using V = Label::VerticalAlignment;

// Every byte is 10 pixels wide, so widths in the cases below are easy to count.
float Monospaced(std::string_view text) {
  return 10.0f * static_cast<float>(text.size());
}

std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLayout::Line& line : layout.lines()) lines.emplace_back(line.text);
  return lines;
}

struct WrapCase {
  const char* name;
  const char* text;
  float maxWidth;
  std::vector<std::string> lines;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksIntoTheExpectedLines) {
  TextLayout layout;
  layout.Build(GetParam().text, GetParam().maxWidth, 20, H::Left, Monospaced);
  EXPECT_THAT(LinesOf(layout), ElementsAreArray(GetParam().lines));
  EXPECT_EQ(layout.height(), 20.0f * static_cast<float>(GetParam().lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "one two", 70, {"one two"}},
        WrapCase{"OnePixelShortBreaksAtTheSpace", "one two", 69, {"one", "two"}},
        WrapCase{"KeepsAsManyWordsAsFit", "one two three four", 90, {"one two", "three", "four"}},
        WrapCase{"TooLongAWordKeepsItsOwnLine", "a extraordinary b", 50, {"a", "extraordinary", "b"}},
        WrapCase{"SpacesAtABreakAreDropped", "aa    bb   ", 40, {"aa", "bb"}},
        WrapCase{"HardBreaksKeepEmptyLines", "a\n\nb", 100, {"a", "", "b"}},
        WrapCase{"HardBreakThenWrap", "x\none two", 50, {"x", "one", "two"}},
        WrapCase{"LeadingSpacesAreKept", "  ab", 100, {"  ab"}},
        WrapCase{"NoWidthBreaksOnlyAtNewlines", "one two three\nfour", 0, {"one two three", "four"}},
        WrapCase{"EmptyTextHasNoLines", "", 100, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayoutTest, LinesAlignInsideTheWidestLine) {
  const struct {
    H alignment;
    std::vector<float> x;
  } cases[] = {{H::Left, {0, 0}}, {H::Center, {0, 25}}, {H::Right, {0, 50}}};
  for (const auto& c : cases) {
    TextLayout layout;
    layout.Build("abcdefgh\nabc", 0, 20, c.alignment, Monospaced);
    ASSERT_EQ(layout.lines().size(), 2u);
    EXPECT_EQ(layout.width(), 80);
    EXPECT_EQ(layout.lines()[0].x, c.x[0]);
    EXPECT_EQ(layout.lines()[1].x, c.x[1]) << static_cast<int>(c.alignment);
  }
}

// A font whose every byte is half the pixel size wide, its lines 1.2 times the pixel size apart.
float HalfSizeWide(std::string_view text, int pixelSize) {
  return 0.5f * static_cast<float>(pixelSize) * static_cast<float>(text.size());
}
float LineHeight(int pixelSize) {
  return 1.2f * static_cast<float>(pixelSize);
}

struct FitCase {
  const char* name;
  const char* text;
  float boxWidth, boxHeight;
  int size;  // what the text was asked for at 40
  std::vector<std::string> lines;
};

class TextFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitTest, ShrinksToTheLargestSizeThatFitsItsBox) {
  const FitCase& c = GetParam();
  TextLayout layout;
  EXPECT_EQ(layout.BuildToFit(c.text, 40, c.boxWidth, c.boxHeight, H::Center, HalfSizeWide, LineHeight),
            c.size);
  EXPECT_THAT(LinesOf(layout), ElementsAreArray(c.lines));
  EXPECT_EQ(layout.height(), LineHeight(c.size) * static_cast<float>(c.lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFitTest,
    ::testing::Values(FitCase{"FitsAsItIs", "GO", 200, 60, 40, {"GO"}},
                      // One word wider than its button: only a smaller size keeps it inside.
                      FitCase{"AWordTooWide", "HERUNTERLADEN", 200, 60, 30, {"HERUNTERLADEN"}},
                      // Two words that wrap into two lines too tall for the box come back on one line, at the
                      // largest size at which that line fits, not merely at one that fits.
                      FitCase{"WrappedTooTall", "WERBUNG ANSEHEN", 200, 60, 26, {"WERBUNG ANSEHEN"}},
                      // Lines the text starts itself are given their room.
                      FitCase{"AuthoredLines", "Left\nRight\nUp", 200, 60, 40, {"Left", "Right", "Up"}},
                      FitCase{"UnboundedBox", "HERUNTERLADEN", 0, 0, 40, {"HERUNTERLADEN"}},
                      // Past the smallest readable size the text overflows rather than vanishing.
                      FitCase{"TooLongForAnySize",
                              "HERUNTERLADEN",
                              20,
                              10,
                              TextLayout::kSmallestFittedSize,
                              {"HERUNTERLADEN"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayoutTest, BlockOffsetsFollowAlignmentRoundDownAndOverflowEvenly) {
  EXPECT_EQ(TextLayout::Offset(30, 100, H::Left), 0);
  EXPECT_EQ(TextLayout::Offset(31, 100, H::Center), 34);  // 34.5 down to a whole pixel
  EXPECT_EQ(TextLayout::Offset(30, 100, H::Right), 70);
  EXPECT_EQ(TextLayout::Offset(30, 100, V::Top), 0);
  EXPECT_EQ(TextLayout::Offset(30, 100, V::Middle), 35);
  EXPECT_EQ(TextLayout::Offset(30, 100, V::Bottom), 70);
  // Text larger than its rectangle spills out on both sides when centred.
  EXPECT_EQ(TextLayout::Offset(140, 100, H::Center), -20);
}

}  // namespace
}  // namespace engine
