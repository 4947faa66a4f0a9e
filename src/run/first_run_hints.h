// Hints for a newcomer, in the race: the first career run starts slow with the throttle at its
// minimum, and a player who never finds the throttle runs out of time without knowing why. While the
// speed stays low for a few seconds a line points at the throttle; while no coin has been taken a
// while into the run, one says to fly lower. Each goes for good (a saved key) once the player has
// used what it points at, whether or not it was ever shown.
#pragma once

#include "platform/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class FirstRunHints : public engine::Component {
 public:
  // Below this share of the top speed, the craft counts as slow.
  static constexpr float kSlowShare = 0.5f;
  static constexpr float kSlowSeconds = 4;
  // The throttle counts as found once pushed past this.
  static constexpr float kThrottleFound = 0.5f;
  static constexpr float kNoCoinSeconds = 10;

  engine::GameObject* throttleHint = nullptr;
  engine::GameObject* heightHint = nullptr;

  void OnStart() override;
  void OnFrame() override;

 private:
  // Notes what the player has used; true while the hint with that bit is still to be learned.
  static bool StillToLearn(int bit, bool usedNow);
  void Show(engine::GameObject* shown);

  float slowFor_ = 0;
  float flown_ = 0;
};

}  // namespace game
