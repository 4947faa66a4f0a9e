/*
 * Collects key and pointer events between frames and turns them into per-frame state. SDL events
 * are translated and queued as they come; BeginFrame() then applies the queues in order, so
 * pressed, released, held and movement values stay fixed until its next call. Mouse and fingers
 * share one pointer path, in which the first to go down leads until it is lifted. Gamepad events
 * skip the queues.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/core/reference_scale.h"

namespace engine {
namespace {

// Enough for a burst of events between two frames; more only grows the queues once.
constexpr size_t kQueueCapacity = 64;

glm::vec2 At(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

std::optional<Key> KeyFromScancode(SDL_Scancode scancode) {
  // Scancodes name places on the keyboard, so W A S D steer from the same keys on every layout.
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    // Android's back button arrives as this scancode, so it acts as Escape.
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_Q:
      return Key::Q;
    case SDL_SCANCODE_E:
      return Key::E;
    case SDL_SCANCODE_C:
      return Key::C;
    case SDL_SCANCODE_P:
      return Key::P;
    case SDL_SCANCODE_R:
      return Key::R;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightCtrl;
    default:
      return std::nullopt;
  }
}

}  // namespace

Input::Input() {
  queuedKeys_.reserve(kQueueCapacity);
  queuedPointer_.reserve(kQueueCapacity);
  pointerEvents_.reserve(kQueueCapacity);
}

void Input::SetScreenSize(int width, int height) {
  // A zero or negative size keeps the last good one, since finger positions are multiplied by it
  // and the axis is scaled from it.
  if (width <= 0 || height <= 0) {
    Log::Error("input: ignored screen size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  screenSize_ = At(width, height);
}

void Input::HandleSdlEvent(const SDL_Event& event) {
  gamepads_.HandleSdlEvent(event);
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat of a held key is no new press.
      if (event.key.repeat) return;
      if (const auto key = KeyFromScancode(event.key.keysym.scancode))
        SetKey(*key, event.type == SDL_KEYDOWN);
      return;
    case SDL_MOUSEMOTION:
      // SDL can also report touches as mouse events under this id; the finger events already cover
      // them, and taking both would queue each touch twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      PointerMove(kMouse, At(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      if (event.type == SDL_MOUSEBUTTONDOWN)
        PointerDown(kMouse, At(event.button.x, event.button.y));
      else
        PointerUp(kMouse, At(event.button.x, event.button.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The reverse case: a finger event that SDL made from the mouse.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const glm::vec2 position = FingerPosition(event.tfinger.x, event.tfinger.y);
      const PointerId finger = event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN)
        PointerDown(finger, position);
      else if (event.type == SDL_FINGERMOTION)
        PointerMove(finger, position);
      else
        PointerUp(finger, position);
      return;
    }
    default:
      // Gamepad buttons and sticks are translated here when they are mapped.
      return;
  }
}

void Input::SetKey(Key key, bool down) {
  queuedKeys_.push_back({key, down});
}

void Input::PointerDown(PointerId pointer, glm::vec2 position) {
  queuedPointer_.push_back({PointerEvent::Phase::Down, pointer, position});
}

void Input::PointerMove(PointerId pointer, glm::vec2 position) {
  queuedPointer_.push_back({PointerEvent::Phase::Move, pointer, position});
}

void Input::PointerUp(PointerId pointer, glm::vec2 position) {
  queuedPointer_.push_back({PointerEvent::Phase::Up, pointer, position});
}

void Input::BeginFrame() {
  pressed_.reset();
  released_.reset();
  // A key let go in the same pass it went down in would never be seen held: its release, and what
  // follows for that key, waits for the next frame, so a quick tap on a slow frame is held for one.
  deferredKeys_.swap(carriedKeys_);
  deferredKeys_.clear();
  std::bitset<kKeyCount> waiting;
  for (const std::vector<KeyEvent>* events : {&carriedKeys_, &queuedKeys_})
    for (const KeyEvent& event : *events) {
      const size_t index = Index(event.key);
      // Once a key's release has to wait, its later events wait too, which keeps their order.
      // Down, up, down in one pass applies the first down and defers the other two; next frame
      // pressed_ starts clear, so the up and the down both apply then.
      waiting[index] = waiting[index] || (!event.down && pressed_[index]);
      if (waiting[index])
        deferredKeys_.push_back(event);
      else
        ApplyKey(event);
    }
  queuedKeys_.clear();

  pointerPressed_ = false;
  pointerReleased_ = false;
  pointerMovedX_ = 0;
  // The swap keeps this frame's events in pointerEvents_ until the next call and hands the old
  // buffer back for queueing, so its storage is reused.
  pointerEvents_.swap(queuedPointer_);
  queuedPointer_.clear();
  for (const PointerEvent& event : pointerEvents_) ApplyPointer(event);
}

float Input::GetAxis(Axis axis) const {
  switch (axis) {
    case Axis::MouseX: {
      return pointerMovedX_ / ReferenceScale(screenSize_);
    }
  }
  return 0;
}

void Input::ApplyKey(KeyEvent event) {
  const size_t index = Index(event.key);
  // A repeated down or up changes nothing and sets no edge, so pressed_ and released_ mark real
  // changes only.
  if (held_[index] == event.down) return;
  held_[index] = event.down;
  (event.down ? pressed_ : released_)[index] = true;
}

void Input::ApplyPointer(const PointerEvent& event) {
  switch (event.phase) {
    case PointerEvent::Phase::Down:
      // A second finger, or the mouse during a touch, is ignored until the first pointer goes up.
      if (primary_) return;
      // A finger lands anywhere; the jump from the last place is no movement.
      primary_ = event.pointer;
      pointerPosition_ = event.position;
      pointerPressed_ = true;
      return;
    case PointerEvent::Phase::Move:
      // The mouse moves the pointer while nothing is held, as it hovers.
      if (primary_ ? *primary_ == event.pointer : event.pointer == kMouse) MovePointerTo(event.position);
      return;
    case PointerEvent::Phase::Up:
      // An empty primary_ also compares unequal, so an up with nothing held is dropped.
      if (primary_ != event.pointer) return;
      // Moved before the release, so the last stretch still counts as movement.
      MovePointerTo(event.position);
      primary_.reset();
      pointerReleased_ = true;
      return;
  }
}

void Input::MovePointerTo(glm::vec2 position) {
  // Steps add up over the frame: from 100 to 110 and then to 104 gives 10 - 6 = 4.
  pointerMovedX_ += position.x - pointerPosition_.x;
  pointerPosition_ = position;
}

glm::vec2 Input::FingerPosition(float x, float y) const {
  // SDL gives finger places as fractions of the window, so 0.5 on a screen 1280 wide becomes 640.
  return {x * screenSize_.x, y * screenSize_.y};
}

}  // namespace engine
