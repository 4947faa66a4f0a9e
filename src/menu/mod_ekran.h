// The mode screen. Its career targets are statics: the mission computed in the menu is what the race
// scene plays, and a restart plays the same mission again.
#pragma once

#include "platform/core/component.h"

namespace engine {
class Label;
}

namespace game {

class ModEkran : public engine::Component {
 public:
  static inline float distanceG = 2400;
  static inline float timeG = 92;
  static inline int starG = 5;

  // The mission panel's labels; any left unset is skipped.
  engine::Label* distanceText = nullptr;
  engine::Label* timeText = nullptr;
  engine::Label* starText = nullptr;
  engine::Label* gorevLevelText = nullptr;

  // Computes the mission of the stored "Level" into the statics, records the level being played and
  // fills the mission panel.
  void GorevHesap();

  static void ResetMission();
};

}  // namespace game
