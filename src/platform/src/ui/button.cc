/*
 * Turns pointer events into press, release and click hooks, any of which may be unset. Release
 * runs on lift and cancel alike.
 */
#include "platform/ui/button.h"

namespace engine {

namespace {

void Fire(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

void Button::OnPointerDown(glm::vec2) {
  over_ = true;
  Fire(onPress);
}

void Button::OnPointerMove(glm::vec2 position) {
  over_ = screenRect().Contains(position);
}

void Button::OnPointerUp(glm::vec2 position) {
  // Decided before onRelease runs, as that hook may move the button.
  const bool inside = screenRect().Contains(position);
  over_ = false;
  Fire(onRelease);
  if (inside) Fire(onClick);
}

void Button::OnPointerCancel() {
  over_ = false;
  Fire(onRelease);
}

}  // namespace engine
