#include "platform/ui/control.h"

#include "platform/ui/ui_system.h"

namespace engine {

Control::~Control() {
  // Only a scene torn down whole destroys a control that is still held; its hooks must not run then.
  if (UiSystem::Exists()) UiSystem::Get().Forget(*this);
}

// Without a UI system (a logic test with no screen) no pointer can hold a control: nothing to release.
void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable && UiSystem::Exists()) UiSystem::Get().Release(*this);
}

void Control::OnDeactivated() {
  if (UiSystem::Exists()) UiSystem::Get().Release(*this);
}

void Control::Press(glm::vec2 position) {
  held_ = true;
  OnPointerDown(position);
}

// The state is cleared before the hooks run, so a hook that hides or re-presses the control sees it free.
void Control::Lift(glm::vec2 position) {
  held_ = false;
  OnPointerUp(position);
}

void Control::Cancel() {
  held_ = false;
  OnPointerCancel();
}

}  // namespace engine
