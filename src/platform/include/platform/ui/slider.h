// A value between a minimum and a maximum: the throttle and the volume a finger drags, and the HUD
// gauges that code sets. A drag puts the value where the finger is along the slider's direction; the
// optional fill image shows the value as its fill amount.
#pragma once

#include <functional>

#include "platform/ui/control.h"

namespace engine {

class Image;
class RectTransform;

class Slider : public Control {
 public:
  Slider() : Control(WidgetKind::Slider) {}

  FillDirection direction = FillDirection::LeftToRight;
  // Kept at the value's share of the range, filling in the slider's direction.
  Image* fill = nullptr;
  // Optional too: a knob kept at the value's place along the slider, centred on it.
  RectTransform* handle = nullptr;
  // In reference units: the value's places run this far short of each end, so a knob of twice this
  // stays whole on the slider, where a finger can press all of it; a drag maps along the same run.
  float travelInset = 0;
  // Fires when a drag changes the value; values set by code do not fire it.
  std::function<void(float)> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  float value() const { return value_; }
  // Where the value lies in the range, 0 to 1.
  float normalizedValue() const;

  // The value is kept inside the range, so a gauge given more than its maximum shows it full.
  void SetRange(float minValue, float maxValue);
  void SetValue(float value);
  // What a drag to that value would do: set it and tell onValueChanged. Refused, returning false,
  // when no finger could drag the slider now (inactive or not interactable).
  bool SetValueAsDrag(float value);

  void OnCreate() override {
    ShowOnFill();
    ShowOnHandle();
  }

 protected:
  void OnPointerDown(glm::vec2 position) override { DragTo(position); }
  void OnPointerMove(glm::vec2 position) override { DragTo(position); }
  void OnPointerUp(glm::vec2) override {}
  void OnPointerCancel() override {}

 private:
  void DragTo(glm::vec2 position);
  void ChangeValue(float value);
  // Where the value's places run on the screen.
  Rect TravelRect() const;
  void ShowOnFill();
  void ShowOnHandle();

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
};

}  // namespace engine
