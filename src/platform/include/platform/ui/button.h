// A button the scene builder binds to a component operation. It clicks when the finger that pressed
// it lifts inside it, so sliding off a button is how a player changes their mind. Buttons that act
// while held (the nitro) use onPress and onRelease instead: every onPress is followed by exactly one
// onRelease, whether the finger lifts inside, outside, or the button is hidden under it.
#pragma once

#include <functional>

#include "platform/ui/control.h"

namespace engine {

class Button : public Control {
 public:
  Button() : Control(WidgetKind::Button) {}

  std::function<void()> onClick;
  std::function<void()> onPress;
  std::function<void()> onRelease;

  // Held with the finger still over it: a release now would click, so this is the pressed look.
  bool pressed() const override { return held() && over_; }

 protected:
  void OnPointerDown(glm::vec2 position) override;
  void OnPointerMove(glm::vec2 position) override;
  void OnPointerUp(glm::vec2 position) override;
  void OnPointerCancel() override;

 private:
  bool over_ = false;
};

}  // namespace engine
