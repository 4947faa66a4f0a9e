// The older upgrade panel: engine and manoeuvre levels on a scale of 100, five points a purchase,
// priced per aircraft, with no free offer. It shares the levels' keys with the current panel; the
// game carries it switched off, and it refreshes its figures only after one of its own purchases.
#pragma once

#include "menu/upgrade_widgets.h"
#include "platform/core/component.h"
#include "platform/core/shared_instance.h"
#include "services/settings_keys.h"

namespace game {

class EskiAbility : public engine::Component,
                    public engine::SharedInstance<EskiAbility>,
                    public UpgradeWidgets {
 public:
  static constexpr float kTopLevel = 100;
  static constexpr float kStep = 5;

  // Its brake gauge and labels are never written, and the brake button's animator never fires.

  void OnCreate() override { KeepFirstInstance(); }

  void Car0Ability() { ShowAircraft(0); }
  void Car1Ability() { ShowAircraft(1); }
  void Car2Ability() { ShowAircraft(2); }
  void Car3Ability() { ShowAircraft(3); }
  void Car4Ability() { ShowAircraft(4); }
  void ShowAircraft(int aircraft);

  void BuyEngine();
  // The brake button buys what the manoeuvre button buys.
  void BuyBrake() { BuyManevra(); }
  void BuyManevra();

  bool pressLocked() const { return isGecikme; }

 private:
  // One row of the panel: its level's two readers, its price bases and its widgets.
  struct Attribute {
    Setting<float> (*display)(int aircraft);
    Setting<float> (*limitCheck)(int aircraft);
    PerAircraft<float> priceBase;
    bool logsForFirstAircraft;
    const Row& widgets;
  };
  static const Attribute kEngineAttribute, kManevraAttribute;

  void ShowLevel(const Attribute& attribute, int aircraft);
  void Buy(const Attribute& attribute);
  engine::Sequence Geciktirici();

  bool isGecikme = false;
};

}  // namespace game
