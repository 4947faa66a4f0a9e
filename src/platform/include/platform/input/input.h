// What the player does with keys and the pointer, as the game reads it during a frame. Events queue
// between frames, from SDL or the automation driver; BeginFrame() makes them the frame's state, so
// every component sees the same input all frame, and a tap shorter than a frame is held for one.
#pragma once

#include <bitset>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/core/service.h"
#include "platform/input/gamepads.h"
#include "platform/input/key.h"

union SDL_Event;

namespace engine {

enum class Axis : uint8_t {
  // The primary pointer's horizontal movement this frame in UI reference units (the 1920x1080 layout
  // scaled to the screen, as canvases scale it), positive to the right. On a 1920x1080 screen one
  // unit is one pixel.
  MouseX,
};

class Input : public Service<Input> {
 public:
  // Fingers keep SDL's ids (0 and up); the automation driver picks ids of its own below this one.
  using PointerId = int64_t;
  static constexpr PointerId kMouse = -1;

  struct PointerEvent {
    enum class Phase : uint8_t { Down, Move, Up };
    Phase phase;
    PointerId pointer;
    glm::vec2 position;
  };

  struct KeyEvent {
    Key key;
    bool down;
  };

  Input();

  // Window size in the units SDL reports mouse positions in; fingers arrive as fractions of it.
  // 1920x1080 until told otherwise, the headless screen. A size that is not positive is logged and
  // ignored.
  void SetScreenSize(int width, int height);

  // Feeding, between frames. Key repeats and pointer events SDL copies from the other kind (mouse
  // from touch, touch from mouse) are dropped, so each press counts once.
  void HandleSdlEvent(const SDL_Event& event);
  void SetKey(Key key, bool down);
  void PointerDown(PointerId pointer, glm::vec2 position);
  void PointerMove(PointerId pointer, glm::vec2 position);
  void PointerUp(PointerId pointer, glm::vec2 position);

  // Step 1 of the frame: the queued events become this frame's state.
  void BeginFrame();

  bool IsKeyHeld(Key key) const { return held_[Index(key)]; }
  bool WasKeyPressed(Key key) const { return pressed_[Index(key)]; }
  bool WasKeyReleased(Key key) const { return released_[Index(key)]; }

  // The primary pointer: the mouse, or the first finger down until it lifts. Screen pixels, x right
  // and y down from the top-left corner, as the UI lays out.
  glm::vec2 pointerPosition() const { return pointerPosition_; }
  bool IsPointerHeld() const { return primary_.has_value(); }
  bool WasPointerPressed() const { return pointerPressed_; }
  bool WasPointerReleased() const { return pointerReleased_; }
  float GetAxis(Axis axis) const;

  // What has queued since the last frame, in order: what a replay recorder keeps of the player.
  const std::vector<KeyEvent>& queuedKeys() const { return queuedKeys_; }
  const std::vector<PointerEvent>& queuedPointerEvents() const { return queuedPointer_; }
  glm::vec2 screenSize() const { return screenSize_; }

  // The first gamepad as held now; at rest without one.
  GamepadState gamepad() const { return gamepads_.Read(); }

  // This frame's pointer events of every pointer, in order, for the UI to route.
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }

 private:
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  void ApplyKey(KeyEvent event);
  void ApplyPointer(const PointerEvent& event);
  void MovePointerTo(glm::vec2 position);
  // A finger's place on the screen, from SDL's fractions of the window.
  glm::vec2 FingerPosition(float x, float y) const;

  Gamepads gamepads_;
  glm::vec2 screenSize_{1920, 1080};
  std::vector<KeyEvent> queuedKeys_;
  // Key events held back to the next frame, and those being applied from the last one.
  std::vector<KeyEvent> deferredKeys_;
  std::vector<KeyEvent> carriedKeys_;
  std::vector<PointerEvent> queuedPointer_;
  std::vector<PointerEvent> pointerEvents_;

  std::bitset<kKeyCount> held_;
  std::bitset<kKeyCount> pressed_;
  std::bitset<kKeyCount> released_;

  std::optional<PointerId> primary_;
  glm::vec2 pointerPosition_{0, 0};
  bool pointerPressed_ = false;
  bool pointerReleased_ = false;
  // In screen pixels; GetAxis scales it.
  float pointerMovedX_ = 0;
};

}  // namespace engine
