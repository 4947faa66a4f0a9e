// One thing for the renderer to draw on a canvas: an image or a label where the layout put it.
#pragma once

#include "platform/ui/rect.h"

namespace engine {

class Control;
class Image;
class Label;

struct UiDrawItem {
  // Exactly one of the two is set.
  const Image* image = nullptr;
  const Label* label = nullptr;
  // A control on the same object, whose pressed() and interactable() tint the look.
  const Control* control = nullptr;
  Rect rect;
  // Pixels per reference unit on this item's canvas, for font sizes and borders.
  float scale = 1;
  // The control is the button the keyboard or gamepad focus is on.
  bool focused = false;
  // The control is the button the mouse rests on.
  bool hovered = false;
};

}  // namespace engine
