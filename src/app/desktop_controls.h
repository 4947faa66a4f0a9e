// A desktop player's keyboard and gamepad, mapped onto what a finger does to the race scene's
// on-screen controls. Pure: the held keys and the pad's sticks and triggers go in each frame, and
// commands for the joystick, throttle, nitro, camera and pause widgets come out.
//
//   keyboard                 gamepad            does
//   arrows or W A S D        left stick         steer (joystick direction)
//   Shift / Ctrl             RT / LT            throttle up / down, smoothly while held
//   Space                    A                  nitro while held
//   C                        Y                  switch camera
//   P                        -                  pause
//   Escape (Input's own)     Start or Back      the back key
#pragma once

#include <SDL_scancode.h>

#include <bitset>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>

namespace app {

struct DeviceState {
  // SDL's keyboard state, indexed by scancode: non-zero where a key is held.
  std::span<const uint8_t> keys;
  // The pad's left stick, each axis in [-1, 1] with y down, as SDL reports it.
  glm::vec2 stick{0, 0};
  // Right and left triggers, 0 released to 1 fully pulled.
  float accelerate = 0;
  float brake = 0;
  bool padNitro = false;
  bool padCamera = false;
  bool padBack = false;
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
};

class DesktopControls {
 public:
  // Shares of the throttle's range a second with a key held or a trigger fully pulled.
  static constexpr float kThrottleRate = 0.8f;
  // Stick deflections shorter than this read as rest; past it the stick is rescaled to reach 1.
  static constexpr float kStickDeadZone = 0.2f;

  ControlCommands Update(const DeviceState& devices, float deltaTime);

 private:
  enum Held { kSteering, kNitro, kCamera, kPause, kBack, kHeldCount };

  // Records whether the condition holds now and says whether that changed since the last frame.
  bool Changed(Held which, bool now);

  std::bitset<kHeldCount> held_;
};

}  // namespace app
