// A desktop player's keyboard and gamepad, mapped onto what a finger does: to the race scene's
// on-screen controls while its joystick can be worked, and otherwise to the focus that moves among
// the buttons (the menus, the pause overlay, the results screen). Pure: the held keys and the pad's
// sticks, triggers and buttons go in each frame with the mode, and commands come out.
//
//   keyboard                 gamepad              steering                 navigating
//   arrows or W A S D        left stick, d-pad    steer (joystick; keys    move the focus
//                                                 and d-pad lean it in
//                                                 a quarter second)
//   Enter, keypad Enter      -                    -                        press the focused button
//   -                        A                    nitro while held         press the focused button
//   Space                    -                    nitro while held         nitro while held
//   Shift / Ctrl             RT / LT              throttle up / down, smoothly while held
//   C                        Y                    switch camera
//   P                        -                    pause
//   Escape (Input's own)     Start or Back        the back key
//
// A key keeps the job it had when it went down, so A held for the nitro as the pause overlay opens
// still lets the nitro go, and an arrow held into a menu moves nothing until it is pressed again.
// A direction held while navigating moves once, then again after a pause, then steadily.
#pragma once

#include <SDL_scancode.h>

#include <bitset>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>

#include "platform/ui/focus_navigator.h"

namespace app {

// Steering while a finger could work the race's joystick; navigating the buttons otherwise.
enum class ControlMode { Steer, Navigate };

struct DeviceState {
  // SDL's keyboard state, indexed by scancode: non-zero where a key is held.
  std::span<const uint8_t> keys;
  // The pad's left stick, each axis in [-1, 1] with y down, as SDL reports it.
  glm::vec2 stick{0, 0};
  // Right and left triggers, 0 released to 1 fully pulled.
  float accelerate = 0;
  float brake = 0;
  bool padA = false;
  bool padCamera = false;
  bool padBack = false;
  bool dpadUp = false;
  bool dpadDown = false;
  bool dpadLeft = false;
  bool dpadRight = false;
};

struct ControlCommands {
  // Set while the keys or the stick steer, and to 0 once when they let go; otherwise nothing, so a
  // finger on the on-screen joystick is left alone.
  std::optional<glm::vec2> joystick{};
  // Shares of the throttle slider's range to add this frame.
  float throttleChange = 0;
  bool nitroDown = false;
  bool nitroUp = false;
  bool cameraTap = false;
  bool pauseTap = false;
  // The back key went down (true) or up (false) this frame.
  std::optional<bool> backKey{};
  // One step of the focus.
  std::optional<engine::FocusNavigator::Direction> focusMove{};
  // The key that presses the focused button went down or up.
  bool confirmDown = false;
  bool confirmUp = false;

  friend bool operator==(const ControlCommands&, const ControlCommands&) = default;
};

class DesktopControls {
 public:
  // Shares of the throttle's range a second with a key held or a trigger fully pulled.
  static constexpr float kThrottleRate = 0.8f;
  // Stick deflections shorter than this read as rest; past it the stick is rescaled to reach 1.
  static constexpr float kStickDeadZone = 0.2f;
  // Seconds a held steering key takes to lean the joystick all the way: a tap nudges the craft, so a
  // keyboard player can settle it at a height, and a held key still steers hard.
  static constexpr float kKeyLeanTime = 0.25f;
  // How far the stick must lean along one axis to move the focus.
  static constexpr float kStickStep = 0.5f;
  // A held direction moves the focus again after this long, then at this interval.
  static constexpr float kRepeatDelay = 0.4f;
  static constexpr float kRepeatInterval = 0.12f;

  ControlCommands Update(const DeviceState& devices, float deltaTime, ControlMode mode);

 private:
  using Direction = engine::FocusNavigator::Direction;
  enum Held { kSteering, kNitro, kCamera, kPause, kBack, kEnter, kPadA, kConfirm, kHeldCount };

  // Records whether the condition holds now and says whether that changed since the last frame.
  bool Changed(Held which, bool now);
  // The joystick the held keys give, leant further each frame they stay held.
  glm::vec2 KeyLean(glm::vec2 direction, float deltaTime);
  void Navigate(const DeviceState& devices, float deltaTime, ControlMode mode, ControlCommands& commands);

  std::bitset<kHeldCount> held_;
  // The keys' lean along each axis, before a diagonal is brought back to the rim.
  glm::vec2 keyLean_{0, 0};
  // What Enter and A went down as: true for pressing the focused button.
  bool enterConfirms_ = false;
  bool padAConfirms_ = false;
  // The focus direction held, and whether it went down while navigating, so it may repeat.
  std::optional<Direction> direction_;
  bool repeating_ = false;
  float repeatIn_ = 0;
};

}  // namespace app
