/*
 * Decides which widget a pointer or the focus can reach, and builds the list of images and labels
 * to draw. The active widgets of the listed canvases are flattened back to front, and
 * CollectWidgets refreshes that list and its rectangles before they are used, so hit tests and
 * drawing share one order. A press ties a pointer to its control until it is lifted or cancelled,
 * whatever lies under it meanwhile. The capture is removed before the lift or cancel hooks run, so
 * a hook may call back in here.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace engine {

void UiSystem::SetScreenSize(int width, int height) {
  // Zero must not get through, as FindReachable divides by both sides of the screen.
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
  Widget* hit = HitTest(position);
  auto* control = hit && hit->isControl() ? static_cast<Control*>(hit) : nullptr;
  // A control already held refuses a second pointer, so it has one capture at most.
  if (!control || !control->interactable() || control->held()) return nullptr;
  // Recorded before Press, so that a press hook which disables the control finds a capture to
  // release.
  captures_.push_back({pointer, control});
  control->Press(position);
  return control;
}

// A pointer that pressed nothing has no capture, and its moves and lifts are ignored.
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

// Returns a member that the next call refills, so pointers into it must not be kept across calls.
// The order stays back to front, which puts the topmost canvas's controls last.
const std::vector<UiSystem::Focusable>& UiSystem::FocusableControls() {
  CollectWidgets();
  FindReachable();
  focusable_.clear();
  for (size_t i = 0; i < placed_.size(); ++i) {
    const Placed& placed = placed_[i];
    // The joystick is left out: keys and pads steer it themselves.
    const WidgetKind kind = placed.widget->kind();
    if ((kind == WidgetKind::Button || kind == WidgetKind::Slider) && reachable_[i] &&
        static_cast<Control*>(placed.widget)->takesFocus)
      focusable_.push_back({static_cast<Control*>(placed.widget), placed.rect, placed.canvas});
  }
  return focusable_;
}

// Needs no widget on the object, only a canvas on it or above it.
std::optional<glm::vec2> UiSystem::CenterOf(const GameObject& object) {
  if (!object.GetComponentInParent<Canvas>()) return std::nullopt;
  return RectTransform::ScreenRectOf(object).center();
}

const std::vector<UiDrawItem>& UiSystem::DrawList() {
  const Control* focused = focus_.focused();
  // Collected here as well because focused() gathers nothing while focus is hidden.
  CollectWidgets();
  const Control* hovered = HoveredButton();
  drawList_.clear();
  for (const Placed& placed : placed_) {
    const WidgetKind kind = placed.widget->kind();
    if (kind != WidgetKind::Image && kind != WidgetKind::Label) continue;
    UiDrawItem item{.image = kind == WidgetKind::Image ? static_cast<const Image*>(placed.widget) : nullptr,
                    .label = kind == WidgetKind::Label ? static_cast<const Label*>(placed.widget) : nullptr,
                    .control = nodes_[placed.node].control,
                    .rect = placed.rect,
                    .scale = placed.scale};
    // The item's control is the one on its own object, so a button's image lights up but a label
    // on a child object does not.
    item.focused = focused && item.control == focused;
    item.hovered = hovered && item.control == hovered;
    drawList_.push_back(item);
  }
  return drawList_;
}

// Reads the placed list as it stands, so CollectWidgets must have run. Anything else that catches
// the pointer above a button hides its hover.
const Control* UiSystem::HoveredButton() const {
  if (!hover_) return nullptr;
  const Widget* widget = TopmostAt(*hover_);
  if (!widget || widget->kind() != WidgetKind::Button) return nullptr;
  const auto* button = static_cast<const Button*>(widget);
  return button->interactable() ? button : nullptr;
}

void UiSystem::AddCanvas(Canvas& canvas) {
  canvases_.push_back(&canvas);
  listStale_ = true;
}

// The canvas leaves the list before any cancel hook runs, so a hook that asks what is on screen no
// longer finds it.
void UiSystem::RemoveCanvas(Canvas& canvas) {
  std::erase(canvases_, &canvas);
  listStale_ = true;
  // One at a time, as each release runs hooks that may let go of other pointers.
  while (Control* control = HeldUnder(canvas)) Release(*control);
}

// Unlike RemoveCanvas it does not look for held controls, since that would read objects that may
// already be destroyed.
void UiSystem::ForgetCanvas(Canvas& canvas) {
  std::erase(canvases_, &canvas);
  listStale_ = true;
}

void UiSystem::Release(Control& control) {
  // Returning at the first match also ends the loop before the erased vector could be walked
  // further.
  for (Capture& capture : captures_)
    if (capture.control == &control) return TakeCapture(capture)->Cancel();
}

// Drops each trace of the control without calling it, as it is being destroyed.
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

Control* UiSystem::TakeCapture(Capture& capture) {
  Control* control = capture.control;
  // The argument must be an element of captures_, as its index comes from its address. The erase
  // leaves that reference unusable, which is why the control was copied out first.
  captures_.erase(captures_.begin() + (&capture - captures_.data()));
  return control;
}

void UiSystem::CollectWidgets() {
  if (ListStale()) RebuildList();
  // Done even when the list is unchanged, since an anchor or the screen size may change without
  // making it stale.
  LayOut();
}

// A canvas's sortOrder is a plain field that tells nobody when it changes, so it is compared with
// the copy taken at the last rebuild. The two lists match in length here: adding or removing a
// canvas sets listStale_, which returns first.
bool UiSystem::ListStale() const {
  if (listStale_ || (Scene::Exists() && Scene::Get().hierarchyVersion() != listVersion_)) return true;
  for (size_t i = 0; i < canvases_.size(); ++i)
    if (canvases_[i]->sortOrder != listedOrders_[i]) return true;
  return false;
}

void UiSystem::RebuildList() {
  std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    // Breaks ties the same way each time, since std::sort does not keep equal elements in order.
    return a->creationIndex() < b->creationIndex();
  });
  listedOrders_.clear();
  for (const Canvas* canvas : canvases_) listedOrders_.push_back(canvas->sortOrder);
  nodes_.clear();
  placed_.clear();
  for (const Canvas* canvas : canvases_) ListUnder(canvas->gameObject(), -1, *canvas);
  listVersion_ = Scene::Exists() ? Scene::Get().hierarchyVersion() : 0;
  listStale_ = false;
}

// Adds a node before its children, so a parent's index is always lower than its child's. The
// canvas's own node has parent -1 and no RectTransform, as its rectangle is the screen.
void UiSystem::ListUnder(const GameObject& object, int parent, const Canvas& canvas) {
  const auto node = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back({&object, parent < 0 ? nullptr : object.GetComponent<RectTransform>(), parent, &canvas,
                    object.GetComponent<Control>()});
  // An object's controls go last, so a finger reaches a button before the image it wears.
  for (const bool controls : {false, true}) {
    for (const auto& component : object.components()) {
      auto* widget = dynamic_cast<Widget*>(component.get());
      if (widget && widget->isActiveAndEnabled() && widget->isControl() == controls)
        placed_.push_back({widget, node, {}, 1, &canvas});
    }
  }
  for (const Transform* child : object.transform().children()) {
    const GameObject& next = child->gameObject();
    // A nested canvas is a tree of its own, drawn in its own sort order.
    if (next.activeInHierarchy() && !next.destroyed() && !next.GetComponent<Canvas>())
      ListUnder(next, static_cast<int>(node), canvas);
  }
}

// One forward pass is enough because each parent comes before its children. A node with no
// RectTransform shares its parent's rectangle.
void UiSystem::LayOut() {
  nodeRects_.resize(nodes_.size());
  nodeScales_.resize(nodes_.size());
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    if (node.parent < 0) {
      nodeRects_[i] = node.canvas->screenRect();
      nodeScales_[i] = node.canvas->scaleFactor();
      continue;
    }
    const auto parent = static_cast<size_t>(node.parent);
    nodeScales_[i] = nodeScales_[parent];
    nodeRects_[i] = node.place ? node.place->Place(nodeRects_[parent], nodeScales_[i]) : nodeRects_[parent];
  }
  for (Placed& placed : placed_) {
    placed.rect = nodeRects_[placed.node];
    placed.scale = nodeScales_[placed.node];
  }
}

// Walks from the front, so the first hit is the one drawn last. Widgets that do not catch the
// pointer let it through to those behind.
Widget* UiSystem::TopmostAt(glm::vec2 position) const {
  for (auto placed = placed_.rbegin(); placed != placed_.rend(); ++placed)
    if (placed->widget->CatchesPointer() && placed->rect.Contains(position)) return placed->widget;
  return nullptr;
}

bool UiSystem::Reachable(const Placed& placed) const {
  if (!placed.widget->isControl() || !static_cast<const Control*>(placed.widget)->interactable())
    return false;
  // Only the centre is tested, as FocusNavigator presses there: a control whose centre is covered
  // does not count even if its edges show.
  const glm::vec2 centre = placed.rect.center();
  return Rect{0, 0, screenSize_.x, screenSize_.y}.Contains(centre) && TopmostAt(centre) == placed.widget;
}

}  // namespace engine

namespace engine {
namespace {

// The screen in cells, for finding what lies above a point without looking at everything above it.
constexpr int kCellColumns = 16;
// The grid's size affects only speed, as the rectangles themselves are tested within a cell.
constexpr int kCellRows = 9;

}  // namespace

// Marks the interactable controls whose centre is on the screen and not covered, in one pass over
// the widgets. Each centre is tested only against the widgets filed in its own cell. The marks
// share their index with placed_.
void UiSystem::FindReachable() {
  reachable_.assign(placed_.size(), 0);
  cells_.resize(kCellColumns * kCellRows);
  for (auto& cell : cells_) cell.clear();
  const Rect screen{0, 0, screenSize_.x, screenSize_.y};
  // Any float, NaN and the infinities included, to a cell index.
  const auto cell = [](float share, int count) {
    const float at = share * static_cast<float>(count);
    // NaN fails the comparison and lands in cell 0. The minimum is taken before the cast, because
    // converting a float too large for an int is undefined.
    return at >= 0 ? static_cast<int>(std::min(at, static_cast<float>(count - 1))) : 0;
  };
  const auto column = [&](float x) { return cell(x / screen.width, kCellColumns); };
  // On a 1920x1080 screen the point 1000,500 falls in column 8 and row 4, which is cell 4 * 16 + 8
  // = 72.
  const auto row = [&](float y) { return cell(y / screen.height, kCellRows); };
  // Front to back, so the cells hold only what lies above the widget being judged.
  for (size_t i = placed_.size(); i-- > 0;) {
    const Placed& placed = placed_[i];
    if (placed.widget->isControl() && static_cast<const Control*>(placed.widget)->interactable()) {
      const glm::vec2 centre = placed.rect.center();
      bool covered = !screen.Contains(centre);
      for (const uint32_t above :
           covered ? std::span<const uint32_t>{}
                   : std::span<const uint32_t>(
                         cells_[static_cast<size_t>(row(centre.y) * kCellColumns + column(centre.x))]))
        if (placed_[above].rect.Contains(centre)) {
          covered = true;
          break;
        }
      // Settled before the widget is filed below, so it cannot cover itself.
      reachable_[i] = !covered;
    }
    if (!placed.widget->CatchesPointer()) continue;
    const Rect& rect = placed.rect;
    // Files the widget in each cell its rectangle touches. Parts off the screen are clamped into
    // the border cells, where the exact test sorts them out.
    for (int y = row(rect.y); y <= row(rect.y + rect.height); ++y)
      for (int x = column(rect.x); x <= column(rect.x + rect.width); ++x)
        cells_[static_cast<size_t>(y * kCellColumns + x)].push_back(static_cast<uint32_t>(i));
  }
}

}  // namespace engine
