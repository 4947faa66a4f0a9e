// The base of the widgets a finger works: buttons, sliders, the joystick. The UI system hands a
// control the pointer that went down on it and keeps sending that pointer's moves and release, even
// outside the control, until it lifts or the control leaves (deactivated, disabled, destroyed or made
// non-interactable), which releases it at once.
#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/widget.h"

namespace engine {

class Control : public Widget {
 public:
  ~Control() override;

  // A non-interactable control still covers what lies beneath it, but nothing it does fires.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // A pointer is holding this control.
  bool held() const { return held_; }
  // Whether to draw the control pressed.
  virtual bool pressed() const { return held_; }

  // Whether keys and pads reach it through the focus. Off for on-screen controls that keys work
  // directly (the race's pause and camera buttons), so focus never rings them.
  bool takesFocus = true;
  // Where focus lands first on its layer: the choice a single Enter should make as a screen or a
  // dialog opens (a dialog's safe answer, a screen's next step).
  bool focusFirst = false;

  bool CatchesPointer() const override { return true; }
  void OnDeactivated() override;

 protected:
  explicit Control(WidgetKind kind) : Widget(kind) {}

  virtual void OnPointerDown(glm::vec2 position) = 0;
  virtual void OnPointerMove(glm::vec2 position) = 0;
  virtual void OnPointerUp(glm::vec2 position) = 0;
  // The pointer was taken away before it lifted.
  virtual void OnPointerCancel() = 0;

 private:
  friend class UiSystem;
  void Press(glm::vec2 position);
  void Move(glm::vec2 position) { OnPointerMove(position); }
  void Lift(glm::vec2 position);
  void Cancel();

  bool interactable_ = true;
  bool held_ = false;
};

}  // namespace engine
