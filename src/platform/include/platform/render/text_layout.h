// Breaks a label's text into lines that fit its rectangle, shrinks the text where even that does not
// fit, and says where each line and the whole block go for the label's alignment. The font only
// measures, so the layout is plain arithmetic the tests can check without one.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/ui/label.h"

namespace engine {

class TextLayout {
 public:
  // Width in pixels of a run of text in the label's font.
  using Measure = std::function<float(std::string_view)>;
  // The same for a font at any pixel size, and that font's distance from one line to the next.
  using MeasureAtSize = std::function<float(std::string_view, int pixelSize)>;
  using LineHeightAtSize = std::function<float(int pixelSize)>;

  // Below this a shrunk text would no longer read; it overflows instead.
  static constexpr int kSmallestFittedSize = 8;

  struct Line {
    std::string_view text;  // a view into the laid-out text, which must outlive the layout
    float width = 0;
    float x = 0;  // offset inside the block, by the horizontal alignment
  };

  // Lines break at '\n' and, where a line would exceed maxWidth, at the last space that fits; a word
  // wider than maxWidth keeps its own line. A maxWidth of 0 or less breaks only at '\n'.
  void Build(std::string_view text, float maxWidth, float lineHeight, Label::HorizontalAlignment alignment,
             const Measure& measure);

  // Lays the text out at the largest pixel size up to `pixelSize` whose block fits maxWidth by maxHeight,
  // and returns that size: a translation longer than the text a widget was made for shrinks rather than
  // running over its edges. The lines the text itself starts with '\n' always get their room at the
  // given size, so only wrapping and words wider than the box make it shrink. A bound of 0 or less does
  // not limit.
  int BuildToFit(std::string_view text, int pixelSize, float maxWidth, float maxHeight,
                 Label::HorizontalAlignment alignment, const MeasureAtSize& measure,
                 const LineHeightAtSize& lineHeight);

  const std::vector<Line>& lines() const { return lines_; }
  float width() const { return width_; }
  float height() const { return height_; }

  // Where a span of the given size starts inside an area, for an alignment along that axis; rounded
  // down to whole pixels, so text stays sharp.
  static float Offset(float size, float area, Label::HorizontalAlignment alignment);
  static float Offset(float size, float area, Label::VerticalAlignment alignment);

 private:
  void BreakParagraph(std::string_view paragraph, float maxWidth, const Measure& measure);
  void AddLine(std::string_view text, const Measure& measure);

  std::vector<Line> lines_;
  float width_ = 0;
  float height_ = 0;
};

}  // namespace engine
