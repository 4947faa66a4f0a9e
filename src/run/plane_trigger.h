// Where the craft meets the world: coins, stars, hearts and nitro are collected, near misses score
// combos, vehicle hits cost hearts, a hit on the last heart or an obstacle is a crash, and the career
// gates add time or end the run. It also owns the craft's explosion, smoke and nitro-flame objects.
#pragma once

#include "platform/core/component.h"
#include "platform/core/sequence.h"
#include "platform/core/shared_instance.h"

namespace engine {
class GameObject;
}

namespace game {

class GameCanvas;

class PlaneTrigger : public engine::Component, public engine::SharedInstance<PlaneTrigger> {
 public:
  engine::GameObject* patlamaObje = nullptr;
  engine::GameObject* dumanObje = nullptr;
  engine::GameObject* nosObje = nullptr;
  int makasCount = 0;

  void OnCreate() override { KeepFirstInstance(); }
  void OnStart() override;
  void OnTriggerEnter(engine::BoxCollider& other) override;

  engine::Sequence ScoreComboRun();
  engine::Sequence TimeComboRun();
  engine::Sequence CheckTimeRun();
  engine::Sequence PatlamaRun();
  // A crash bursts into flame where the craft is, and the wreck smokes from then on. The view does
  // not shake: it is busy following the wreck back.
  engine::Sequence WreckRun();

 private:
  // A near miss's pop-up, and what it adds when it goes: to the score, or to the career's time.
  engine::Sequence ComboGainRun(engine::GameObject* popup, float GameCanvas::*gained, float perCombo);
  void Gold(engine::GameObject& coin);
  void NearMiss(bool careerForm);
  void Hit(engine::GameObject& vehicle);
  void Crash(engine::GameObject& wreck);
  void Nitro(engine::GameObject& canister);
  void Heart(engine::GameObject& heart);
  void Star(engine::GameObject& star);
  void CheckPoint(engine::GameObject& gate);
  void Finish();
};

}  // namespace game
