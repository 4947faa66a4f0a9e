// The keyboard and gamepad player's finger: a focus that moves among the buttons and sliders a finger
// could work now (active, interactable, not covered, so a modal overlay with a blocking backdrop keeps
// it to its own controls) and presses the focused button through the UI's pointer routing, so the
// button shows pressed, fires its press and release hooks and clicks exactly as under a finger. On a
// slider, the directions along its axis move the value a step, as a drag would; the others move on.
//
// Focus is off until a player asks for it: the first move or press only turns it on, at the control
// it was last on if that can still be worked, or else at the default: the control the topmost canvas
// that has any marks focusFirst, or else its control nearest the screen's top-left corner. A press
// that finds focus on a focusFirst control works it at once, so one Enter answers a dialog that
// opened while the mouse was in use. A direction moves to the nearest
// control whose centre lies past the focused one's edge that way, straight ahead counting for more
// than off to the side; with none, focus stays. When the focused control can no longer be worked
// (hidden, covered, disabled), focus goes back to the most recently focused one that can be worked
// again (closing a dialog returns to the button that opened it), or else to the default.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {

class Control;
class UiSystem;

class FocusNavigator {
 public:
  enum class Direction { Up, Down, Left, Right };

  // The pointer the focus presses with: apart from the mouse (-1), fingers (0 and up) and the ids
  // the program's own drivers pick.
  static constexpr int64_t kPointer = -8;
  // The share of a slider's range one step moves it.
  static constexpr float kSliderStep = 0.1f;

  explicit FocusNavigator(UiSystem& ui) : ui_(ui) {}
  FocusNavigator(const FocusNavigator&) = delete;
  FocusNavigator& operator=(const FocusNavigator&) = delete;

  bool shown() const { return shown_; }
  // The focused button or slider, or null while focus is off or nothing can be worked. Focus on a
  // control that can no longer be worked is handed on first.
  Control* focused();

  // Turns focus on; it does nothing more, so the player sees where focus is before a key acts.
  void Show();
  // Turns focus off (a mouse or a finger took over, or the keys went back to steering). A button
  // held by Press stays held until Release.
  void Hide();
  // Moves focus that way (or a focused slider's value, along its axis), or only turns focus on if it
  // was off. Focus stays on a button held down.
  void Move(Direction direction);
  // Puts the pointer down on the focused button (a slider takes none), or only turns focus on if it
  // was off.
  void Press();
  // Lifts the pointer where it went down: the button clicks if it is still there, as under a finger.
  void Release();
  // Press and Release at once.
  void Confirm();

 private:
  friend class UiSystem;
  // A control being deleted leaves focus and its record.
  void Forget(const Control& control);

  void Remember(Control* control);

  // How many earlier focused controls are kept.
  static constexpr size_t kRemembered = 8;

  UiSystem& ui_;
  Control* focused_ = nullptr;
  // Controls focus was on before, oldest first.
  std::vector<Control*> earlier_;
  std::optional<glm::vec2> pressedAt_;
  bool shown_ = false;
};

}  // namespace engine
