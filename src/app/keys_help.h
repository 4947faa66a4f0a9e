// The keys and gamepad buttons, shown once in a panel over the game on its first run in a window, so
// a player without a touch screen knows how to fly. The game goes on beneath it; it goes at the first
// key, click or touch, or after a while, and "helpShown" in the settings store remembers it was seen.
#pragma once

#include <string_view>

#include "platform/runtime/runtime.h"
#include "services/settings_keys.h"

namespace app {

class KeysHelp {
 public:
  static constexpr std::string_view kShownKey = game::kHelpShown.key.name;
  static constexpr float kSeconds = 12;

  // Puts the panel up on a canvas of its own above every other, kept across scene loads, unless it
  // was shown on an earlier run.
  void ShowIfFirstRun(engine::Runtime& runtime);
  // Takes the panel down once its time is up or the player did anything.
  void Update(engine::Runtime& runtime, float deltaTime, bool playerActed);

  bool showing() const { return canvas_ != nullptr; }

 private:
  engine::GameObject* canvas_ = nullptr;
  float shownFor_ = 0;
};

}  // namespace app
