// Lays a label out as the label atlas does, in the game's own font, so a test can see the size its
// text comes out at in its box without a window.
#pragma once

#include <string_view>

#include "platform/render/font_library.h"
#include "platform/render/text_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace testing_support {

class LabelFit {
 public:
  struct Fit {
    int authoredSize = 0;  // the pixel size the label asks for
    int size = 0;          // the pixel size its text came out at
    float width = 0, height = 0;
    engine::Rect box;  // its rectangle on the screen, in whole pixels as the renderer takes it
    size_t lines = 0;
  };

  // False where no font is installed; the tests then have nothing to measure.
  bool HasFont() { return fonts_.Font(36) != nullptr; }
  Fit LayOut(const engine::Label& label);
  float Measure(std::string_view text, int pixelSize, engine::Label::Face face = engine::Label::Face::Body);
  float LineHeight(int pixelSize, engine::Label::Face face = engine::Label::Face::Body);

 private:
  engine::FontLibrary fonts_;
  engine::TextLayout layout_;
};

}  // namespace testing_support
