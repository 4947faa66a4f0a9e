// The base of everything a canvas shows or a finger can touch. A widget takes its rectangle from the
// RectTransform on its object (or fills its parent's when the object has none).
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace engine {

// What a widget is, so that the UI system sorts widgets without asking each one.
enum class WidgetKind : uint8_t { Image, Label, Button, Slider, Joystick };

class Widget : public Component {
 public:
  WidgetKind kind() const { return kind_; }
  // Buttons, sliders and the joystick: the widgets a finger works.
  bool isControl() const { return kind_ >= WidgetKind::Button; }

  Rect screenRect() const;

  // Whether a pointer landing on this widget stops here instead of reaching what lies beneath.
  virtual bool CatchesPointer() const { return false; }

 protected:
  explicit Widget(WidgetKind kind) : kind_(kind) {}

 private:
  WidgetKind kind_;
};

}  // namespace engine
