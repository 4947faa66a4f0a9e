#include "app/session/desktop_controls.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <initializer_list>

namespace app {
namespace {

bool AnyHeld(std::span<const uint8_t> keys, std::initializer_list<SDL_Scancode> scancodes) {
  for (SDL_Scancode scancode : scancodes)
    if (static_cast<size_t>(scancode) < keys.size() && keys[scancode]) return true;
  return false;
}

// The arrows, W A S D and the d-pad. Scancodes name places on the keyboard, so W A S D sit under the
// same fingers on every layout.
struct Digital {
  bool left, right, up, down;

  bool any() const { return left || right || up || down; }
};

Digital DigitalDirections(const DeviceState& devices) {
  const std::span<const uint8_t> keys = devices.keys;
  return {AnyHeld(keys, {SDL_SCANCODE_LEFT, SDL_SCANCODE_A}) || devices.dpadLeft,
          AnyHeld(keys, {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D}) || devices.dpadRight,
          AnyHeld(keys, {SDL_SCANCODE_UP, SDL_SCANCODE_W}) || devices.dpadUp,
          AnyHeld(keys, {SDL_SCANCODE_DOWN, SDL_SCANCODE_S}) || devices.dpadDown};
}

glm::vec2 DigitalDirection(Digital held) {
  return {static_cast<float>(held.right) - static_cast<float>(held.left),
          static_cast<float>(held.up) - static_cast<float>(held.down)};
}

// A diagonal reaches the rim of the unit circle, no further than a thumb can push the joystick.
glm::vec2 OnTheRim(glm::vec2 lean) {
  const float length = glm::length(lean);
  return length > 1 ? lean / length : lean;
}

// Towards the key's side at the lean rate; from the middle again when the key lets go or turns.
float LeanAxis(float lean, float toward, float deltaTime) {
  if (toward == 0 || lean * toward < 0) lean = 0;
  return std::clamp(lean + toward * deltaTime / DesktopControls::kKeyLeanTime, -1.0f, 1.0f);
}

// Y up like the joystick; the dead zone is cut out, so the stick still reaches full deflection.
glm::vec2 StickDirection(glm::vec2 stick) {
  const glm::vec2 direction{stick.x, -stick.y};
  const float length = glm::length(direction);
  if (length < DesktopControls::kStickDeadZone) return {0, 0};
  const float scaled =
      std::min((length - DesktopControls::kStickDeadZone) / (1 - DesktopControls::kStickDeadZone), 1.0f);
  return direction * (scaled / length);
}

// The one way the focus is asked to go: the keys' first, else the stick's stronger axis.
std::optional<engine::FocusNavigator::Direction> FocusDirection(const DeviceState& devices) {
  using Direction = engine::FocusNavigator::Direction;
  const Digital held = DigitalDirections(devices);
  if (held.any()) {
    if (held.up != held.down) return held.up ? Direction::Up : Direction::Down;
    if (held.left != held.right) return held.left ? Direction::Left : Direction::Right;
    return std::nullopt;
  }
  const glm::vec2 stick = StickDirection(devices.stick);
  if (std::max(std::abs(stick.x), std::abs(stick.y)) < DesktopControls::kStickStep) return std::nullopt;
  if (std::abs(stick.y) >= std::abs(stick.x)) return stick.y > 0 ? Direction::Up : Direction::Down;
  return stick.x > 0 ? Direction::Right : Direction::Left;
}

}  // namespace

ControlCommands DesktopControls::Update(const DeviceState& devices, float deltaTime, ControlMode mode) {
  ControlCommands commands;
  const std::span<const uint8_t> keys = devices.keys;
  const bool steeringMode = mode == ControlMode::Steer;

  const Digital digital = DigitalDirections(devices);
  const glm::vec2 stick = StickDirection(devices.stick);
  const bool steering = steeringMode && (digital.any() || stick != glm::vec2(0, 0));
  const glm::vec2 leant = KeyLean(steering ? DigitalDirection(digital) : glm::vec2(0, 0), deltaTime);
  // Letting go, or the keys turning to the focus, centres the joystick once.
  if (Changed(kSteering, steering) || steering)
    commands.joystick = !steering ? glm::vec2(0, 0) : digital.any() ? OnTheRim(leant) : stick;
  Navigate(devices, deltaTime, mode, commands);

  const float keyThrottle = static_cast<float>(AnyHeld(keys, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT})) -
                            static_cast<float>(AnyHeld(keys, {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL}));
  const float rate = std::clamp(keyThrottle + devices.accelerate - devices.brake, -1.0f, 1.0f);
  commands.throttleChange = rate * kThrottleRate * deltaTime;

  // Each key keeps the job it went down with.
  const bool enter = AnyHeld(keys, {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER});
  if (Changed(kEnter, enter) && enter) enterConfirms_ = !steeringMode;
  if (Changed(kPadA, devices.padA) && devices.padA) padAConfirms_ = !steeringMode;
  const bool confirm = (enter && enterConfirms_) || (devices.padA && padAConfirms_);
  if (Changed(kConfirm, confirm)) (confirm ? commands.confirmDown : commands.confirmUp) = true;

  const bool nitro = AnyHeld(keys, {SDL_SCANCODE_SPACE}) || (devices.padA && !padAConfirms_);
  if (Changed(kNitro, nitro)) (nitro ? commands.nitroDown : commands.nitroUp) = true;
  const bool camera = AnyHeld(keys, {SDL_SCANCODE_C}) || devices.padCamera;
  commands.cameraTap = Changed(kCamera, camera) && camera;
  const bool pause = AnyHeld(keys, {SDL_SCANCODE_P});
  commands.pauseTap = Changed(kPause, pause) && pause;
  if (Changed(kBack, devices.padBack)) commands.backKey = devices.padBack;
  return commands;
}

void DesktopControls::Navigate(const DeviceState& devices, float deltaTime, ControlMode mode,
                               ControlCommands& commands) {
  const std::optional<Direction> held = FocusDirection(devices);
  if (mode == ControlMode::Steer) {
    // Steering keys are no focus steps, not even once the keys turn to the focus while still held.
    direction_ = held;
    repeating_ = false;
    return;
  }
  if (held != direction_) {
    direction_ = held;
    repeating_ = held.has_value();
    repeatIn_ = kRepeatDelay;
    commands.focusMove = held;
    return;
  }
  if (!repeating_) return;
  repeatIn_ -= deltaTime;
  if (repeatIn_ > 0) return;
  repeatIn_ += kRepeatInterval;
  commands.focusMove = held;
}

glm::vec2 DesktopControls::KeyLean(glm::vec2 direction, float deltaTime) {
  keyLean_ = {LeanAxis(keyLean_.x, direction.x, deltaTime), LeanAxis(keyLean_.y, direction.y, deltaTime)};
  return keyLean_;
}

bool DesktopControls::Changed(Held which, bool now) {
  if (held_[which] == now) return false;
  held_[which] = now;
  return true;
}

}  // namespace app
