// Flies the craft as a decent player would, through the controls a player has: the joystick's
// direction, the throttle and the nitro. It reads the road ahead from the scene's trigger volumes
// (traffic and road blocks to keep clear of, coins, stars, hearts and nitro cans to collect, the
// near-miss zones beside vehicles to brush), picks the place in the steering box that stays clear the
// longest and collects the most on the way, steers to it, keeps the throttle open and takes the nitro
// on open road. Outside a run, or while something covers the controls, it leaves them alone.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "app/session/control_source.h"
#include "app/session/widget_finder.h"
#include "platform/physics/bounds.h"
#include "platform/runtime/runtime.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace app {

class Autopilot : public ControlSource {
 public:
  // A hand moves the stick about this often, which also keeps a replay of the autopilot small.
  static constexpr float kDecisionSeconds = 0.1f;
  // How far ahead it looks, in seconds of closing speed.
  static constexpr float kLookAheadSeconds = 3;

  // Takes the stick, the throttle and the nitro of this frame's commands while it flies; the rest
  // (pause, camera, the focus) stays the player's.
  void Fly(engine::Runtime& runtime, float deltaTime, ControlCommands& commands);
  void Fill(engine::Runtime& runtime, float frameTime, ControlMode, ControlCommands& commands) override {
    Fly(runtime, frameTime, commands);
  }
  // From now on it dives into the traffic, so a run that would go on for ever ends as the game ends
  // runs (the balance simulator's time cap).
  void Abandon() { abandoned_ = true; }

 private:
  struct Seen {
    engine::Bounds box;
    float closing;  // how fast it comes at the craft, units a second
    enum class Kind { Hazard, Pickup, NearMiss } kind;
    float value;
  };
  struct Choice {
    glm::vec2 place;
    float clearFor;  // seconds before the craft's box meets a hazard there
  };

  void Look(const engine::GameObject& craft);
  void Steer(glm::vec2 direction, ControlCommands& commands);
  // How fast the craft answers the stick, from how far it went since the last decision.
  void LearnGlide(float x);
  Choice Choose(const engine::Bounds& craftBox, glm::vec2 at) const;
  // Seconds until a hazard meets the craft's box moved to `place`, and what it collects on the way.
  float ClearFor(const engine::Bounds& box) const;
  float Gain(const engine::Bounds& box) const;

  float untilDecision_ = 0;
  float sinceLook_ = 0;
  glm::vec2 direction_{0, 0};
  glm::vec2 target_{0, 0};
  bool nitroHeld_ = false;
  bool abandoned_ = false;
  float glideRate_ = 0.45f;
  float lastX_ = 0;
  float sinceDecision_ = 0;
  std::vector<Seen> seen_;
  // Where each volume was at the last look, to tell how fast it closes; sorted by volume, and reused
  // from look to look so that looking allocates nothing once warm.
  struct LastZ {
    const engine::BoxCollider* volume;
    float z;
    static bool ByVolume(const LastZ& a, const LastZ& b) { return std::less<>()(a.volume, b.volume); }
  };
  std::vector<LastZ> lastZ_;
  std::vector<LastZ> nowZ_;
  WidgetFinder widgets_;
};

}  // namespace app
