// The keys and gamepad buttons, shown once in a panel over the first race flown in a window, so a
// player without a touch screen knows how to fly. The race holds beneath it until the first key,
// click or touch takes it down; "helpShown" in the settings store remembers it was seen.
#pragma once

#include <string_view>

#include "platform/runtime/runtime.h"
#include "services/settings_keys.h"

namespace game::assets {

class KeysHelp {
 public:
  static constexpr std::string_view kShownKey = game::kHelpShown.key.name;

  // Puts the panel up on a canvas of its own above every other, kept across scene loads, unless it
  // was shown on an earlier run.
  void ShowIfFirstRun(engine::Runtime& runtime);
  // Once a frame, before the game's: puts the panel up when the first race begins, takes it down
  // when the player did anything, and holds the game while it is up.
  void Update(engine::Runtime& runtime, bool playerActed);

  bool showing() const { return canvas_ != nullptr; }

 private:
  engine::GameObject* canvas_ = nullptr;
  bool raceStarted_ = false;
  bool offered_ = false;
};

}  // namespace game::assets
