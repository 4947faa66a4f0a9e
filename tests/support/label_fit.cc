/*
 * Lays a label's text out in its on-screen box with real SDL_ttf fonts, so tests can check that it
 * fits. LayOut turns the label's size and rectangle into pixels and hands Measure and LineHeight
 * to the layout as callbacks.
 */
#include "support/label_fit.h"

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace testing_support {

float LabelFit::Measure(std::string_view text, int pixelSize, engine::Label::Face face) {
  // SDL_ttf needs a null-terminated string, which a string_view does not promise.
  const std::string line(text);
  int width = 0;
  if (TTF_Font* font = fonts_.Font(pixelSize, face)) TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
  return static_cast<float>(width);
}

float LabelFit::LineHeight(int pixelSize, engine::Label::Face face) {
  TTF_Font* font = fonts_.Font(pixelSize, face);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

LabelFit::Fit LabelFit::LayOut(const engine::Label& label) {
  const engine::Rect screen = engine::RectTransform::ScreenRectOf(label.gameObject());
  // The label must sit under a Canvas, as the result is used unchecked.
  const float scale = label.gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor();
  Fit fit;
  fit.authoredSize = static_cast<int>(std::lround(label.fontSize * scale));
  // Part of a pixel is no room for text: a width of 100.7 counts as 100.
  fit.box = {0, 0, std::floor(screen.width), std::floor(screen.height)};
  fit.size = layout_.BuildToFit(
      label.text(), fit.authoredSize, fit.box.width, fit.box.height, label.horizontalAlignment,
      [this, &label](std::string_view text, int size) { return Measure(text, size, label.face); },
      [this, &label](int size) { return LineHeight(size, label.face); });
  fit.width = layout_.width();
  fit.height = layout_.height();
  fit.lines = layout_.lines().size();
  return fit;
}

}  // namespace testing_support
