/*
 * Routes pointers to the controls on the registered canvases and lists what to draw. Both rest on
 * placed_, a flat list that CollectWidgets rebuilds from back to front: drawing walks it forward,
 * hit testing backward. TopmostAt and Reachable read the list as it stands, so their callers
 * collect first. A press captures the control for its pointer, and that pointer's moves and lift
 * then go to the control wherever they happen.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace engine {

void UiSystem::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("UI screen size " + std::to_string(width) + "x" + std::to_string(height) +
               " ignored: the layout keeps the previous size");
    return;
  }
  screenSize_ = {static_cast<float>(width), static_cast<float>(height)};
}

Control* UiSystem::PointerDown(PointerId pointer, glm::vec2 position) {
  if (Capture* stale = CaptureOf(pointer)) {
    Log::Error("UI pointer " + std::to_string(pointer) +
               " went down again without going up; its first press is cancelled");
    TakeCapture(*stale)->Cancel();
  }
  // The cast follows the hit test, so a pointer-catching widget that is no control blocks the
  // controls beneath it.
  auto* control = dynamic_cast<Control*>(HitTest(position));
  if (!control || !control->interactable() || control->held()) return nullptr;
  // Recorded before Press, so a Release of this control from within Press finds its capture.
  captures_.push_back({pointer, control});
  control->Press(position);
  return control;
}

void UiSystem::PointerMove(PointerId pointer, glm::vec2 position) {
  if (Capture* capture = CaptureOf(pointer)) capture->control->Move(position);
}

void UiSystem::PointerUp(PointerId pointer, glm::vec2 position) {
  if (Capture* capture = CaptureOf(pointer)) TakeCapture(*capture)->Lift(position);
}

Widget* UiSystem::HitTest(glm::vec2 position) {
  CollectWidgets();
  return TopmostAt(position);
}

bool UiSystem::CanPress(const Control& control) {
  CollectWidgets();
  for (const Placed& placed : placed_)
    if (placed.widget == &control) return Reachable(placed);
  return false;  // inactive, or on no shown canvas
}

// The result is a member that the next call clears and refills, so a caller must not hold on to it
// across calls.
const std::vector<UiSystem::Focusable>& UiSystem::FocusableControls() {
  CollectWidgets();
  focusable_.clear();
  for (const Placed& placed : placed_) {
    // The joystick is left out: keys and pads steer it themselves.
    const bool kind = dynamic_cast<Button*>(placed.widget) || dynamic_cast<Slider*>(placed.widget);
    if (kind && static_cast<Control*>(placed.widget)->takesFocus && Reachable(placed))
      focusable_.push_back({static_cast<Control*>(placed.widget), placed.rect, placed.canvas});
  }
  return focusable_;
}

std::optional<glm::vec2> UiSystem::CenterOf(const GameObject& object) {
  if (!object.GetComponentInParent<Canvas>()) return std::nullopt;
  return RectTransform::ScreenRectOf(object).center();
}

const std::vector<UiDrawItem>& UiSystem::DrawList() {
  const Control* focused = focus_.focused();
  CollectWidgets();
  const Control* hovered = HoveredButton();
  drawList_.clear();
  for (const Placed& placed : placed_) {
    // The control is looked up on the widget's own object, so an image beside a button is marked
    // focused or hovered with it, while a label on a child object is not.
    UiDrawItem item{.image = dynamic_cast<const Image*>(placed.widget),
                    .label = dynamic_cast<const Label*>(placed.widget),
                    .control = placed.widget->gameObject().GetComponent<Control>(),
                    .rect = placed.rect,
                    .scale = placed.scale};
    item.focused = focused && item.control == focused;
    item.hovered = hovered && item.control == hovered;
    if (item.image || item.label) drawList_.push_back(item);
  }
  return drawList_;
}

const Control* UiSystem::HoveredButton() const {
  if (!hover_) return nullptr;
  const auto* button = dynamic_cast<const Button*>(TopmostAt(*hover_));
  return button && button->interactable() ? button : nullptr;
}

void UiSystem::AddCanvas(Canvas& canvas) {
  canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  // Off the list first, so a hit test run by a hook below no longer finds this canvas.
  std::erase(canvases_, &canvas);
  // One at a time, as each release runs hooks that may let go of other pointers.
  while (Control* control = HeldUnder(canvas)) Release(*control);
}

void UiSystem::ForgetCanvas(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

void UiSystem::Release(Control& control) {
  // The return matters: TakeCapture erases from the vector being walked, which would leave the
  // loop's iterators invalid.
  for (Capture& capture : captures_)
    if (capture.control == &control) return TakeCapture(capture)->Cancel();
}

// Unlike Release, this drops the captures without calling Cancel on the control.
void UiSystem::Forget(Control& control) {
  focus_.Forget(control);
  std::erase_if(captures_, [&](const Capture& capture) { return capture.control == &control; });
}

Control* UiSystem::HeldUnder(const Canvas& canvas) const {
  for (const Capture& capture : captures_)
    if (capture.control->gameObject().GetComponentInParent<Canvas>() == &canvas) return capture.control;
  return nullptr;
}

UiSystem::Capture* UiSystem::CaptureOf(PointerId pointer) {
  for (Capture& capture : captures_)
    if (capture.pointer == pointer) return &capture;
  return nullptr;
}

// Erases the capture before the caller runs Cancel or Lift, so hooks that change captures_ cannot
// upset a reference still in use. The argument must be an element of captures_ itself, since its
// index comes from its address, and it must not be used afterwards.
Control* UiSystem::TakeCapture(Capture& capture) {
  Control* control = capture.control;
  captures_.erase(captures_.begin() + (&capture - captures_.data()));
  return control;
}

void UiSystem::CollectWidgets() {
  // A higher sortOrder lands later in the list, so it is drawn over the others and hit first. The
  // creation index settles ties, as std::sort does not keep equal elements in order.
  std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->creationIndex() < b->creationIndex();
  });
  placed_.clear();
  for (const Canvas* canvas : canvases_)
    CollectUnder(canvas->gameObject(), canvas->screenRect(), canvas->scaleFactor(), *canvas);
}

// Adds the object before its children, and siblings in order, so a child lies over its parent and
// a later sibling over an earlier one. The rect is the object's own, already placed; each child's
// is worked out from it.
void UiSystem::CollectUnder(const GameObject& object, Rect rect, float scale, const Canvas& canvas) {
  // An object's controls go last, so a finger reaches a button before the image it wears.
  for (const bool controls : {false, true}) {
    for (const auto& component : object.components()) {
      auto* widget = dynamic_cast<Widget*>(component.get());
      if (widget && widget->isActiveAndEnabled() && (dynamic_cast<Control*>(widget) != nullptr) == controls)
        placed_.push_back({widget, rect, scale, &canvas});
    }
  }
  for (const Transform* child : object.transform().children()) {
    const GameObject& next = child->gameObject();
    // A nested canvas is a tree of its own, drawn in its own sort order.
    if (next.activeInHierarchy() && !next.destroyed() && !next.GetComponent<Canvas>())
      CollectUnder(next, RectTransform::PlaceObject(next, rect, scale), scale, canvas);
  }
}

Widget* UiSystem::TopmostAt(glm::vec2 position) const {
  for (auto placed = placed_.rbegin(); placed != placed_.rend(); ++placed)
    if (placed->widget->CatchesPointer() && placed->rect.Contains(position)) return placed->widget;
  return nullptr;
}

// Judged by the centre alone: on a screen 1280 wide, a control from 1200 to 1300 has its centre at
// 1250 and can pass, while one from 1240 to 1340 has it at 1290 and fails. A widget that catches
// the pointer over the centre also rules it out, even if the edges are free.
bool UiSystem::Reachable(const Placed& placed) const {
  const auto* control = dynamic_cast<const Control*>(placed.widget);
  if (!control || !control->interactable()) return false;
  const glm::vec2 centre = placed.rect.center();
  return Rect{0, 0, screenSize_.x, screenSize_.y}.Contains(centre) && TopmostAt(centre) == placed.widget;
}

}  // namespace engine
