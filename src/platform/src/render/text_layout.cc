#include "platform/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr auto npos = std::string_view::npos;

// The index just past the next word that starts at or after `from`, or npos when the text runs out
// first; words are separated by spaces.
size_t WordEnd(std::string_view text, size_t from) {
  const size_t start = text.find_first_not_of(' ', from);
  if (start == npos) return npos;
  return text.find(' ', start);
}

float Aligned(float size, float area, float share) {
  return std::floor((area - size) * share);
}

}  // namespace

void TextLayout::Build(std::string_view text, float maxWidth, float lineHeight,
                       Label::HorizontalAlignment alignment, const Measure& measure) {
  lines_.clear();
  width_ = 0;
  if (!text.empty()) {
    size_t start = 0;
    for (size_t end = text.find('\n'); end != npos; end = text.find('\n', start)) {
      BreakParagraph(text.substr(start, end - start), maxWidth, measure);
      start = end + 1;
    }
    BreakParagraph(text.substr(start), maxWidth, measure);
  }
  for (Line& line : lines_) line.x = Offset(line.width, width_, alignment);
  height_ = lineHeight * static_cast<float>(lines_.size());
}

int TextLayout::BuildToFit(std::string_view text, int pixelSize, float maxWidth, float maxHeight,
                           Label::HorizontalAlignment alignment, const MeasureAtSize& measure,
                           const LineHeightAtSize& lineHeight) {
  const auto authoredLines = static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'));
  const float room = maxHeight > 0 ? std::max(maxHeight, lineHeight(pixelSize) * authoredLines) : 0;
  int builtAt = 0;
  float over = 0;  // how many times too large the last layout was, at most 1 when it fits
  const auto fits = [&](int size) {
    Build(text, maxWidth, lineHeight(size), alignment,
          [&measure, size](std::string_view run) { return measure(run, size); });
    builtAt = size;
    over = std::max(maxWidth > 0 ? width_ / maxWidth : 0, room > 0 ? height_ / room : 0);
    return over <= 1;
  };
  if (fits(pixelSize) || pixelSize <= kSmallestFittedSize) return pixelSize;
  // Jump to the size that would fit were the text to scale evenly; wrapping does not scale evenly, so
  // that size may still be too large, or smaller than needed.
  int tooLarge = pixelSize, fitting = pixelSize;
  do {
    fitting =
        std::max(kSmallestFittedSize,
                 std::min(tooLarge - 1, static_cast<int>(std::floor(static_cast<float>(tooLarge) / over))));
    if (fits(fitting)) break;
    tooLarge = fitting;
  } while (fitting > kSmallestFittedSize);
  if (over > 1) return fitting;  // too long even at the smallest size: it overflows
  // The largest fitting size lies between the two.
  while (tooLarge - fitting > 1) {
    const int middle = fitting + (tooLarge - fitting) / 2;
    if (fits(middle))
      fitting = middle;
    else
      tooLarge = middle;
  }
  if (builtAt != fitting) fits(fitting);
  return fitting;
}

void TextLayout::BreakParagraph(std::string_view paragraph, float maxWidth, const Measure& measure) {
  while (maxWidth > 0 && measure(paragraph) > maxWidth) {
    // The longest run of whole words that fits, or the first word alone when even that is too wide.
    size_t cut = WordEnd(paragraph, 0);
    if (cut == npos) break;
    for (size_t next = WordEnd(paragraph, cut);
         next != npos && measure(paragraph.substr(0, next)) <= maxWidth; next = WordEnd(paragraph, next))
      cut = next;
    AddLine(paragraph.substr(0, cut), measure);  // a word end, so no trailing spaces
    const size_t rest = paragraph.find_first_not_of(' ', cut);
    if (rest == npos) return;  // only the spaces at the break were left
    paragraph = paragraph.substr(rest);
  }
  AddLine(paragraph, measure);
}

void TextLayout::AddLine(std::string_view text, const Measure& measure) {
  const float width = text.empty() ? 0 : measure(text);
  lines_.push_back({text, width, 0});
  width_ = std::max(width_, width);
}

float TextLayout::Offset(float size, float area, Label::HorizontalAlignment alignment) {
  switch (alignment) {
    case Label::HorizontalAlignment::Left:
      return 0;
    case Label::HorizontalAlignment::Center:
      return Aligned(size, area, 0.5f);
    case Label::HorizontalAlignment::Right:
      return Aligned(size, area, 1);
  }
  return 0;
}

float TextLayout::Offset(float size, float area, Label::VerticalAlignment alignment) {
  switch (alignment) {
    case Label::VerticalAlignment::Top:
      return 0;
    case Label::VerticalAlignment::Middle:
      return Aligned(size, area, 0.5f);
    case Label::VerticalAlignment::Bottom:
      return Aligned(size, area, 1);
  }
  return 0;
}

}  // namespace engine
