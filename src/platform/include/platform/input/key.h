// The keys the game listens to: what a desktop player steers, boosts and navigates with, and the
// phone's back key, which arrives as Escape. Names are what the automation driver's requests say.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Key : uint8_t {
  Escape,
  Enter,
  Space,
  Tab,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  W,
  A,
  S,
  D,
  Q,
  E,
  C,
  P,
  R,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
};

inline constexpr int kKeyCount = static_cast<int>(Key::RightCtrl) + 1;

// Lower case: "escape", "left", "w", "left_shift".
std::string_view KeyName(Key key);
// Nothing for a name no key has.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
