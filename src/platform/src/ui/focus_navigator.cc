#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

using Focusable = UiSystem::Focusable;

// Screen directions, y down.
glm::vec2 Unit(FocusNavigator::Direction direction) {
  switch (direction) {
    case FocusNavigator::Direction::Up:
      return {0, -1};
    case FocusNavigator::Direction::Down:
      return {0, 1};
    case FocusNavigator::Direction::Left:
      return {-1, 0};
    case FocusNavigator::Direction::Right:
      return {1, 0};
  }
  return {0, 0};
}

const Focusable* Find(const std::vector<Focusable>& focusable, const Control* control) {
  for (const Focusable& candidate : focusable)
    if (candidate.control == control) return &candidate;
  return nullptr;
}

// Along a slider's own axis a direction moves its value a step, as a drag would, and says so;
// across it, focus moves on.
bool Slide(Slider& slider, glm::vec2 way) {
  const bool horizontal = slider.direction == FillDirection::LeftToRight;
  const float towardsMax = horizontal ? way.x : -way.y;  // screen y grows downwards
  if (towardsMax == 0) return false;
  const float step = FocusNavigator::kSliderStep * (slider.maxValue() - slider.minValue());
  slider.SetValueAsDrag(slider.value() + towardsMax * step);
  return true;
}

// The control the topmost canvas that has any names to be focused first, or else the one nearest
// its top-left corner: where a reader's eye starts, and on a modal overlay the first of its choices.
Control* DefaultOf(const std::vector<Focusable>& focusable) {
  if (focusable.empty()) return nullptr;
  const Canvas* top = focusable.back().canvas;
  Control* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Focusable& candidate : focusable) {
    if (candidate.canvas != top) continue;
    if (candidate.control->focusFirst) return candidate.control;
    const float distance = glm::length(candidate.rect.center());
    if (distance < bestDistance) {
      best = candidate.control;
      bestDistance = distance;
    }
  }
  return best;
}

// A candidate's centre must lie past the focused button's edge that way, so a button just below
// never answers "right". Among those, distance along the way counts once and distance to the side
// twice, so the button straight ahead wins over a nearer one off to the side.
Control* NeighbourOf(const std::vector<Focusable>& focusable, const Focusable& from, glm::vec2 way) {
  const glm::vec2 centre = from.rect.center();
  const float edge = glm::dot(glm::abs(way), from.rect.size()) / 2;
  Control* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Focusable& candidate : focusable) {
    const glm::vec2 offset = candidate.rect.center() - centre;
    const float along = glm::dot(offset, way);
    if (candidate.control == from.control || along <= edge) continue;
    const float aside = std::abs(glm::dot(offset, glm::vec2(way.y, -way.x)));
    const float score = along + 2 * aside;
    if (score < bestScore) {
      best = candidate.control;
      bestScore = score;
    }
  }
  return best;
}

// The most recently focused control that can be worked now, taken out of the record, or null.
Control* TakeNewestFocusable(std::vector<Control*>& earlier, const std::vector<Focusable>& focusable) {
  for (auto candidate = earlier.rbegin(); candidate != earlier.rend(); ++candidate) {
    if (!Find(focusable, *candidate)) continue;
    Control* found = *candidate;
    earlier.erase(std::next(candidate).base());
    return found;
  }
  return nullptr;
}

}  // namespace

Control* FocusNavigator::focused() {
  if (!shown_) return nullptr;
  const std::vector<Focusable>& focusable = ui_.FocusableControls();
  if (Find(focusable, focused_)) return focused_;
  if (focused_) Remember(focused_);
  focused_ = TakeNewestFocusable(earlier_, focusable);
  if (!focused_) focused_ = DefaultOf(focusable);
  return focused_;
}

void FocusNavigator::Show() {
  shown_ = true;
}

void FocusNavigator::Hide() {
  shown_ = false;
}

void FocusNavigator::Move(Direction direction) {
  if (!shown_) return Show();
  if (pressedAt_) return;
  Control* from = focused();
  if (!from) return;
  const glm::vec2 way = Unit(direction);
  if (auto* slider = dynamic_cast<Slider*>(from); slider && Slide(*slider, way)) return;
  const std::vector<Focusable>& focusable = ui_.FocusableControls();
  Control* to = NeighbourOf(focusable, *Find(focusable, from), way);
  if (!to) return;
  Remember(from);
  focused_ = to;
}

void FocusNavigator::Press() {
  if (pressedAt_) return;
  if (!shown_) {
    Show();
    // A screen that names its first choice shows where focus is by that choice alone, so the
    // press that turns focus on also makes it.
    const Control* first = focused();
    if (!first || !first->focusFirst) return;
  }
  Control* button = focused();
  if (!dynamic_cast<Button*>(button)) return;  // a slider is worked with the directions
  const glm::vec2 centre = Find(ui_.FocusableControls(), button)->rect.center();
  if (ui_.PointerDown(kPointer, centre)) pressedAt_ = centre;
}

void FocusNavigator::Release() {
  if (!pressedAt_) return;
  const glm::vec2 at = *pressedAt_;
  pressedAt_.reset();
  ui_.PointerUp(kPointer, at);
}

void FocusNavigator::Confirm() {
  Press();
  Release();
}

void FocusNavigator::Forget(const Control& control) {
  if (focused_ == &control) focused_ = nullptr;
  std::erase(earlier_, &control);
}

void FocusNavigator::Remember(Control* control) {
  std::erase(earlier_, control);
  earlier_.push_back(control);
  if (earlier_.size() > kRemembered) earlier_.erase(earlier_.begin());
}

}  // namespace engine
