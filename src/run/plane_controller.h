// The player's craft. It never flies forward itself: the road comes to it. It steers sideways and up
// and down inside a fixed box, its speed follows the throttle, the nitro and an acceleration curve
// built from the aircraft's saved upgrades, and when the run ends it shows the outcome once, slows
// to rest and asks for the results screen.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/curve.h"
#include "platform/core/shared_instance.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlaneController : public engine::Component, public engine::SharedInstance<PlaneController> {
 public:
  // The road creates the craft after the HUD hub, yet the craft must accelerate and steer before
  // the hub shows this frame's speed and runs the nitro, so it runs ahead of the default rank.
  static constexpr int kExecutionRank = kDefaultExecutionRank - 1;
  PlaneController() : engine::Component(kExecutionRank) {}

  bool isJet = false;
  std::vector<engine::GameObject*> jet;
  float targetX = 15;
  float targetY = 15;
  float axisSense = 0.2f;
  // How the run ended: isFinal with the flag of each outcome that ended it, set only by EndRun. The
  // finish gate still counts when it reaches a craft whose run a crash or the clock already ended.
  bool isFinal = false;
  bool isFinish = false;
  bool isUnFinish = false;
  bool isCrash = false;
  bool isTimeUp = false;
  bool isZeroSpeed = false;
  bool isSonucAta = false;
  engine::GameObject* speedParticle = nullptr;
  engine::GameObject* pervane = nullptr;
  glm::vec2 flyAxis{0, 0};
  engine::Animator* _animator = nullptr;
  engine::AudioSource* planeAudio = nullptr;
  engine::Animator* trailAnim = nullptr;
  float speed = 10;
  float throttle = 0;
  engine::Curve hizaBagliIvme;
  engine::Curve hizaBagliLane;
  float topSpeed = 0;
  float ivmeRate = 0.1f;
  float manevraRate = 0;
  float slowCo = 0;
  engine::Transform* parent = nullptr;

  enum class Outcome { Crash, TimeUp, Finish, UnFinish };
  // Ends the run with this outcome: its flag and isFinal together.
  void EndRun(Outcome outcome);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // Top speed, acceleration, agility and both curves from the flown aircraft's saved levels.
  void UcakOzellikleriAta();
  // Engine pitch and the HUD speed gauge.
  void EngineSound();

  // The steering box: the craft never leaves it.
  static constexpr float kMaxX = 10;
  static constexpr float kMaxY = 5;

 private:
  void Accelerate();
  // One steering axis: glides towards ±target and stops at ±limit, where the animation float reads 0.
  float Steer(float current, float axis, float target, float limit, const char* animationFloat,
              float agility);
  void EndOfRunStep();
  void ShowOutcome();
};

}  // namespace game
