// Banks and pitches the craft's model by the animator floats the craft sets: "X" (steering left or
// right) rolls it into the turn, "Y" (climbing or diving) tips its nose. The model eases to the new
// attitude and back to level once the stick is let go or the craft holds at the edge of its box.
#pragma once

#include "platform/core/component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class CraftBanking : public engine::Component {
 public:
  // The craft's model and animator, found on the craft unless set.
  engine::Transform* model = nullptr;
  engine::Animator* animator = nullptr;
  float maxBank = 35;   // degrees of roll at full stick
  float maxPitch = 12;  // degrees of nose up or down at full stick
  float rate = 8;       // share of the way to the goal a second

  void OnStart() override;
  // After the craft has set its floats this frame.
  void OnAfterFrame() override;

 private:
  float bank_ = 0;
  float pitch_ = 0;
};

}  // namespace game
