/*
 * Turns one frame's held keys and gamepad state into commands for the on-screen controls. The
 * small helpers reduce raw input to directions and held-or-not answers, and Update combines both
 * devices. Changed compares each answer with the bit kept from the last call, which turns held
 * states into press and release edges, so Update has to run once a frame.
 */
#include "app/desktop_controls.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <initializer_list>

namespace app {
namespace {

// A scancode past the end of the span counts as released, so an empty span means no key is held.
bool AnyHeld(std::span<const uint8_t> keys, std::initializer_list<SDL_Scancode> scancodes) {
  for (SDL_Scancode scancode : scancodes)
    if (static_cast<size_t>(scancode) < keys.size() && keys[scancode]) return true;
  return false;
}

// Scancodes name places on the keyboard, so W A S D sit under the same fingers on every layout.
bool Left(std::span<const uint8_t> keys) {
  return AnyHeld(keys, {SDL_SCANCODE_LEFT, SDL_SCANCODE_A});
}
bool Right(std::span<const uint8_t> keys) {
  return AnyHeld(keys, {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D});
}
bool Up(std::span<const uint8_t> keys) {
  return AnyHeld(keys, {SDL_SCANCODE_UP, SDL_SCANCODE_W});
}
bool Down(std::span<const uint8_t> keys) {
  return AnyHeld(keys, {SDL_SCANCODE_DOWN, SDL_SCANCODE_S});
}

// A diagonal reaches the rim of the unit circle, no further than a thumb can push the joystick.
glm::vec2 KeyDirection(std::span<const uint8_t> keys) {
  // Opposite keys cancel: Left and Right together give 0 on that axis.
  const glm::vec2 direction{static_cast<float>(Right(keys)) - static_cast<float>(Left(keys)),
                            static_cast<float>(Up(keys)) - static_cast<float>(Down(keys))};
  const float length = glm::length(direction);
  // W with D gives (1, 1), length 1.41, which becomes about (0.71, 0.71); a zero direction is
  // never divided.
  return length > 1 ? direction / length : direction;
}

// Y up like the joystick; the dead zone is cut out, so the stick still reaches full deflection.
glm::vec2 StickDirection(glm::vec2 stick) {
  const glm::vec2 direction{stick.x, -stick.y};
  const float length = glm::length(direction);
  if (length < DesktopControls::kStickDeadZone) return {0, 0};
  // A deflection of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5; the cap holds corners longer than 1 to
  // the rim.
  const float scaled =
      std::min((length - DesktopControls::kStickDeadZone) / (1 - DesktopControls::kStickDeadZone), 1.0f);
  return direction * (scaled / length);
}

}  // namespace

ControlCommands DesktopControls::Update(const DeviceState& devices, float deltaTime) {
  ControlCommands commands;
  const std::span<const uint8_t> keys = devices.keys;

  const bool keysSteer = Left(keys) || Right(keys) || Up(keys) || Down(keys);
  const glm::vec2 stick = StickDirection(devices.stick);
  const bool steering = keysSteer || stick != glm::vec2(0, 0);
  // Changed stands first so that it runs every frame and records the state. On release it is true
  // once while the direction is zero, which recentres the joystick.
  if (Changed(kSteering, steering) || steering) commands.joystick = keysSteer ? KeyDirection(keys) : stick;

  const float keyThrottle = static_cast<float>(AnyHeld(keys, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT})) -
                            static_cast<float>(AnyHeld(keys, {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL}));
  const float rate = std::clamp(keyThrottle + devices.accelerate - devices.brake, -1.0f, 1.0f);
  commands.throttleChange = rate * kThrottleRate * deltaTime;

  const bool nitro = AnyHeld(keys, {SDL_SCANCODE_SPACE}) || devices.padNitro;
  if (Changed(kNitro, nitro)) (nitro ? commands.nitroDown : commands.nitroUp) = true;
  const bool camera = AnyHeld(keys, {SDL_SCANCODE_C}) || devices.padCamera;
  // Changed must come before the test of `camera`, or a release would go unrecorded and the next
  // press would not count as a change.
  commands.cameraTap = Changed(kCamera, camera) && camera;
  const bool pause = AnyHeld(keys, {SDL_SCANCODE_P});
  commands.pauseTap = Changed(kPause, pause) && pause;
  if (Changed(kBack, devices.padBack)) commands.backKey = devices.padBack;
  return commands;
}

bool DesktopControls::Changed(Held which, bool now) {
  if (held_[which] == now) return false;
  held_[which] = now;
  return true;
}

}  // namespace app
