// Routes fingers to widgets and lists what the canvases show. The program owns the one instance,
// tells it the screen size and feeds it pointer events as input is sampled; tests and the automation
// driver feed it the same events, so a tap in a test is a tap on a phone.
//
// Draw order is canvases by sort order, then each canvas's tree depth first, so later siblings are on
// top. The widget list is kept between questions and rebuilt only when the scene's tree changed shape
// or a canvas came, went or changed its order; every question lays the kept list out afresh (a walk
// of plain arithmetic), since games move their rectangles freely. A pointer that goes down is caught by the
// topmost active widget under it that catches pointers (a control, or an image that blocks); an interactable
// control not already held captures it and gets its moves and release until it lifts. Several pointers work
// at once, each captured on its own, as the joystick, the throttle and the nitro are held together.
//
// It also owns the keyboard and gamepad focus, which moves among the buttons and sliders a finger
// could work now and presses buttons through this same routing.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/core/service.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_draw_item.h"

namespace engine {

class Canvas;
class Control;
class GameObject;
class RectTransform;
class Widget;

class UiSystem : public Service<UiSystem> {
 public:
  // The caller's own numbering: a finger id, the mouse, or an id the automation driver keeps apart.
  using PointerId = int64_t;

  // Pixels, 1920x1080 until told otherwise (the headless screen).
  glm::vec2 screenSize() const { return screenSize_; }
  // A size that is not positive (a minimised window) is logged and ignored.
  void SetScreenSize(int width, int height);

  // Returns the control that captured the pointer, or null when it fell on none that would take it.
  Control* PointerDown(PointerId pointer, glm::vec2 position);
  void PointerMove(PointerId pointer, glm::vec2 position);
  void PointerUp(PointerId pointer, glm::vec2 position);

  // The topmost widget that would catch a pointer there, interactable or not, or null.
  Widget* HitTest(glm::vec2 position);
  // Whether a finger could work the control now: active, interactable, its centre on the screen and
  // the control the topmost there, so nothing covers it (a modal backdrop that blocks covers all).
  bool CanPress(const Control& control);

  struct Focusable {
    Control* control;
    Rect rect;
    // Its canvas, so the focus can tell the topmost layer of controls.
    const Canvas* canvas;
  };
  // The buttons and sliders for which CanPress holds, in draw order: what keys and pads can reach.
  // Valid until the next call.
  const std::vector<Focusable>& FocusableControls();

  FocusNavigator& focus() { return focus_; }
  // Where a finger presses to reach an object's widget: its rectangle's centre, or nothing when the
  // object is not under a canvas.
  static std::optional<glm::vec2> CenterOf(const GameObject& object);

  // Where the mouse rests, for the hover look; nothing while no mouse is over the screen (a finger
  // has no hover).
  void SetHover(std::optional<glm::vec2> position) { hover_ = position; }

  // The active images and labels in draw order, the focused and the hovered button's marked. Valid until the
  // next call. Like focus().focused(), it first hands focus on from a button that can no longer be pressed.
  const std::vector<UiDrawItem>& DrawList();

 private:
  friend class Canvas;
  friend class Control;

  struct Capture {
    PointerId pointer;
    Control* control;
  };
  // An active object under a shown canvas, in draw order.
  struct Node {
    const GameObject* object;
    const RectTransform* place;  // null for a plain grouping object, which fills its parent
    int parent;                  // the parent's node; -1 for the canvas's own object
    const Canvas* canvas;
    const Control* control;  // a control on the object, whose state tints what it wears
  };
  struct Placed {
    Widget* widget;
    uint32_t node;
    Rect rect;
    float scale;
    const Canvas* canvas;
  };

  void AddCanvas(Canvas& canvas);
  // Releases the pointers held on the canvas's controls, since its widgets no longer receive any.
  void RemoveCanvas(Canvas& canvas);
  // Drops the canvas silently, for a canvas being deleted with its whole scene.
  void ForgetCanvas(Canvas& canvas);
  // Takes the control's pointer away, telling the control.
  void Release(Control& control);
  // Drops the control's pointer silently, for a control being deleted.
  void Forget(Control& control);

  Capture* CaptureOf(PointerId pointer);
  Control* HeldUnder(const Canvas& canvas) const;
  // Removes the capture and returns its control, so the control's hooks run with the capture gone.
  Control* TakeCapture(Capture& capture);
  // The kept widget list, rebuilt first where it went stale, laid out for this moment.
  void CollectWidgets();
  bool ListStale() const;
  void RebuildList();
  void ListUnder(const GameObject& object, int parent, const Canvas& canvas);
  void LayOut();
  // Over the widgets as last collected.
  Widget* TopmostAt(glm::vec2 position) const;
  bool Reachable(const Placed& placed) const;
  // Marks, for each placed widget, whether a finger at its centre reaches it: one pass from the top,
  // each widget checked against the catching widgets above it that share its part of the screen.
  void FindReachable();
  const Control* HoveredButton() const;

  glm::vec2 screenSize_{1920, 1080};
  std::vector<Canvas*> canvases_;
  std::vector<Capture> captures_;
  // The kept list and what it was built from.
  bool listStale_ = true;
  uint64_t listVersion_ = 0;
  std::vector<int> listedOrders_;
  std::vector<Node> nodes_;
  // Reused on every pass, so routing and drawing do not allocate once warm.
  std::vector<Rect> nodeRects_;
  std::vector<float> nodeScales_;
  std::vector<Placed> placed_;
  std::vector<uint8_t> reachable_;
  std::vector<std::vector<uint32_t>> cells_;
  std::vector<UiDrawItem> drawList_;
  std::vector<Focusable> focusable_;
  std::optional<glm::vec2> hover_;
  FocusNavigator focus_{*this};
};

}  // namespace engine
