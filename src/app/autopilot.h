// Flies the craft as a decent player would, through the controls a player has: the joystick's
// direction, the throttle and the nitro. It reads the road ahead from the scene (traffic, road blocks,
// coins and stars), keeps to the lane with the most room, leans towards coins and close passes, and
// takes the nitro on open road. Outside a run, or while something covers the controls, it does nothing.
#pragma once

#include <glm/vec2.hpp>

#include "app/desktop_controls.h"
#include "platform/runtime/runtime.h"

namespace app {

class Autopilot {
 public:
  // A hand moves the stick this often, which also keeps a replay of the autopilot small.
  static constexpr float kDecisionSeconds = 0.1f;

  // Takes the stick, the throttle and the nitro of this frame's commands while it flies; the rest
  // (pause, camera, the focus) stays the player's.
  void Fly(engine::Runtime& runtime, float deltaTime, ControlCommands& commands);

 private:
  float untilDecision_ = 0;
  glm::vec2 direction_{0, 0};
  bool nitroHeld_ = false;
};

}  // namespace app
