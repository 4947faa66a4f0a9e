// The garage: one of the five aircraft on the turntable at a time, stepped through with two arrows,
// with the money, the lock and price of an aircraft not yet bought, the free money for a watched
// advert, and Play, which flies the aircraft on display. The upgrade panel beside it shows the same
// aircraft. Its statics outlive scene loads: which aircraft is on display, and whether the money
// label must catch up with a purchase made anywhere on the screen.
#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/shared_instance.h"
#include "services/reward_payout.h"
#include "services/settings_keys.h"
#include "services/translations.h"

namespace engine {
class Animator;
class GameObject;
class Label;
}  // namespace engine

namespace game {

class CarMenu : public engine::Component, public engine::SharedInstance<CarMenu> {
 public:
  // What DilAta writes, label by label in the order it writes them.
  static const ScreenTexts<6, 3> kLabelTexts;

  // Aircraft N costs N times this.
  static constexpr int kPriceStep = 2500;
  static constexpr int kFreeMoney = 500;
  // Fired on the lock when Play is pressed on an aircraft not yet bought; the window shakes it.
  static constexpr const char* kLockedTrigger = "kilitli";

  engine::Animator* play2Anim = nullptr;
  engine::Animator* buyAnim = nullptr;
  engine::Animator* reklamIzleAnim = nullptr;
  // The arrows each carry an animation controller of their own.
  engine::GameObject* nextCar = nullptr;
  engine::GameObject* previousCar = nullptr;
  engine::GameObject* arti500 = nullptr;
  std::array<engine::GameObject*, kAircraftCount> cars{};
  static inline int hangiCar = 0;
  engine::Label* moneyText = nullptr;
  engine::Label* buyCarText = nullptr;
  // The upgrade panel's slider headings, which the garage localises.
  engine::Label* sliderMoneyText = nullptr;
  engine::Label* sliderBrakingText = nullptr;
  engine::Label* sliderHandlingText = nullptr;
  engine::GameObject* kilitImg = nullptr;
  engine::GameObject* buyCarButton = nullptr;
  engine::Animator* kilitAnim = nullptr;
  static inline bool moneyAtaMi = false;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void IlkCarAtama();
  void CarSeninMiAtama();
  void MoneyAtama();
  void DilAta();
  void AbilityAtama(int i);

  void NextCar();
  void PreviousCar();
  void BuyCar();
  void ReklamIzle();
  void ReklamOdul();
  void Play2Btn();

 private:
  engine::Sequence YesBuy();
  engine::Sequence ReklamIzleRun();
  engine::Sequence MoneyGuncelle();
  engine::Sequence Play2Run();

  void ShowCarOnDisplay();
  static bool Owned(int aircraft);
  // The reward advert this screen pays out, registered while it lives.
  RewardPayout payout_;
};

}  // namespace game
