// The upgrade panel beside the garage's aircraft: engine, brake and manoeuvre levels on a scale of 10,
// each with its gauge, its level and the price of the next level, sold one at a time. Every refresh
// may put one of the three on offer for a watched advert instead of money. It also runs the device's
// first-start key assignment the first time it is shown.
#pragma once

#include <array>

#include "menu/upgrade_widgets.h"
#include "platform/core/component.h"
#include "platform/core/shared_instance.h"
#include "services/reward_payout.h"
#include "services/settings_keys.h"

namespace engine {
class GameObject;
}

namespace game {

class Abilities : public engine::Component, public engine::SharedInstance<Abilities>, public UpgradeWidgets {
 public:
  // Levels are sold up to this one; free upgrades go past it.
  static constexpr float kTopLevel = 10;
  // The offer number of "nothing on offer".
  static constexpr int kNoOffer = 3;

  // The free badges in attribute order: engine, brakes, manoeuvring.
  std::array<engine::GameObject*, 3> freeObjeler{};
  engine::GameObject* videoIzleBtn = nullptr;

  void OnCreate() override;
  void OnStart() override;

  void Car0Ability() { ShowAircraft(0); }
  void Car1Ability() { ShowAircraft(1); }
  void Car2Ability() { ShowAircraft(2); }
  void Car3Ability() { ShowAircraft(3); }
  void Car4Ability() { ShowAircraft(4); }
  void CarAbilityAtama(int i);
  void RandomFreeAbility();

  void BuyEngine() { Buy(kEngineAttribute); }
  void BuyBrake() { Buy(kBrakeAttribute); }
  void BuyManevra() { Buy(kManevraAttribute); }
  void WatchToFree();
  void RewardToFree();

  // For tools and tests: the offer drawn, and whether the press lock is on.
  int offer() const { return randFree; }
  bool pressLocked() const { return isGecikme; }

 private:
  // One row of the panel: its offer number, its level's two readers and its widgets.
  struct Attribute {
    int index;
    Setting<float> (*display)(int aircraft);
    Setting<float> (*capCheck)(int aircraft);
    const Row& widgets;
  };
  static const Attribute kEngineAttribute, kBrakeAttribute, kManevraAttribute;
  static const Attribute* AttributeOnOffer(int offer);

  void ShowAircraft(int aircraft);
  void ShowLevel(const Attribute& attribute, int aircraft);
  void Buy(const Attribute& attribute);
  bool OnOffer(const Attribute& attribute) const;
  void RaiseLevel(const Attribute& attribute);
  engine::Sequence Geciktirici();

  bool isGecikme = false;
  int randFree = 0;
  // The reward advert this screen pays out, registered while it lives.
  RewardPayout payout_;
};

}  // namespace game
