// A short line that says why the garage turned a press down where the shake alone would leave the
// player guessing: "Not enough money" over a purchase the money does not cover, "Locked" over Play
// on an aircraft not yet bought. It shows over the refused button for a moment, then goes.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class Animator;
class GameObject;
class Label;
}  // namespace engine

namespace game {

class RefusalNote : public engine::Component {
 public:
  static constexpr float kSeconds = 1.6f;

  struct Watch {
    // Fires `trigger` when the press is refused.
    engine::Animator* animator = nullptr;
    const char* trigger = "no";
    // Hidden until shown.
    engine::GameObject* note = nullptr;
    // Set where the reason is the price: the note shows only while the money falls short of it.
    engine::Label* price = nullptr;
    size_t seen = 0;
    float shownFor = kSeconds;
  };
  std::vector<Watch> watched;

  void OnStart() override;
  void OnFrame() override;

 private:
  static bool Refused(Watch& watch);
  static bool Explains(const Watch& watch);
};

}  // namespace game
