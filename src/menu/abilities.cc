/*
 * Sells and shows upgrade levels kept in saved settings for each aircraft. Three Attribute records
 * tie an offer number to its settings and its row of widgets, so showing, buying and raising are
 * each written once. A press reaches Buy, which either starts an advert or takes money, raises the
 * level and redraws; the advert's reward comes back later through payout_ to RewardToFree.
 * CarMenu::hangiCar says which aircraft is meant, and each redraw also draws a new offer.
 */
#include "menu/abilities.h"

#include <algorithm>

#include "menu/car_menu.h"
#include "menu/price_label.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/random.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "services/reklam_script.h"
#include "services/ses_obje.h"
#include "services/tek_seferlik_key_atama.h"
#include "services/wallet.h"

namespace game {
namespace {

// The price of the next level at level L, the same for every attribute and aircraft. Levels below 2
// (only a tampered save has them) would price below zero: they cost nothing rather than paying the
// player, and the label says so.
float NextLevelPrice(float level) {
  // Level 2 is free as well; level 3 costs 150 and level 9 costs 1050.
  return std::max((level - 2) * 150, 0.0f);
}

SesObje& Sound() {
  return *SesObje::Instance;
}

}  // namespace

// The first number must agree with AttributeOnOffer and with the order of freeObjeler. The first
// reader gives the setting a row displays, the second the one that is checked and written.
const Abilities::Attribute Abilities::kEngineAttribute{0, [](int n) { return kEngineUpgrade[n]; },
                                                       [](int n) { return kEngineCapCheck[n]; }, kEngineRow};
const Abilities::Attribute Abilities::kBrakeAttribute{1, [](int n) { return kBrakeUpgrade[n]; },
                                                      [](int n) { return kBrakeCapCheck[n]; }, kBrakeRow};
const Abilities::Attribute Abilities::kManevraAttribute{
    2, [](int n) { return kManevraUpgrade[n]; }, [](int n) { return kManevraCapCheck[n]; }, kManevraRow};

void Abilities::OnCreate() {
  if (!KeepFirstInstance()) return;
  payout_.Register(ReklamScript::Reward::FreeAbility, [this] { RewardToFree(); });
}

void Abilities::OnStart() {
  RunFirstStartKeyAssignment();
}

const Abilities::Attribute* Abilities::AttributeOnOffer(int offer) {
  switch (offer) {
    case 0:
      return &kEngineAttribute;
    case 1:
      return &kBrakeAttribute;
    case 2:
      return &kManevraAttribute;
    default:
      return nullptr;
  }
}

void Abilities::CarAbilityAtama(int i) {
  switch (i) {
    case 0:
      Car0Ability();
      break;
    case 1:
      Car1Ability();
      break;
    case 2:
      Car2Ability();
      break;
    case 3:
      Car3Ability();
      break;
    case 4:
      Car4Ability();
      break;
    default:
      break;
  }
}

void Abilities::ShowAircraft(int aircraft) {
  for (const Attribute* attribute : {&kEngineAttribute, &kBrakeAttribute, &kManevraAttribute})
    ShowLevel(*attribute, aircraft);
  RandomFreeAbility();
}

// The price written here is more than display: Buy reads it back from the label and charges that.
void Abilities::ShowLevel(const Attribute& attribute, int aircraft) {
  const float level = ReadUpgradeLevel(attribute.display(aircraft));
  ShowRow(attribute.widgets, level, "/10", engine::FloatText(NextLevelPrice(level)));
}

void Abilities::RandomFreeAbility() {
  randFree = engine::Random::Range(0, 4);
  // A draw of 0 to 2 lights that one badge; kNoOffer matches no index and puts out all three.
  for (int k = 0; k < 3; ++k) freeObjeler[k]->SetActive(k == randFree);
  const bool videoShown = videoIzleBtn->activeInHierarchy();
  if (randFree == kNoOffer && !videoShown) videoIzleBtn->SetActive(true);
  if (randFree != kNoOffer && videoShown) videoIzleBtn->SetActive(false);
}

// The engine's badge must also be on screen for its offer to count; the other two go by the draw.
bool Abilities::OnOffer(const Attribute& attribute) const {
  if (randFree != attribute.index) return false;
  return attribute.index != 0 || freeObjeler[0]->activeInHierarchy();
}

void Abilities::Buy(const Attribute& attribute) {
  if (isGecikme) return;
  StartSequence(Geciktirici());
  // Tested before money and level, so an attribute on offer goes to the advert even when the
  // player could pay or is at the top level.
  if (OnOffer(attribute)) {
    WatchToFree();
    return;
  }
  engine::Animator* anim = this->*attribute.widgets.anim;
  const std::optional<int> price = PriceOnLabel(*(this->*attribute.widgets.buyText));
  const Setting<float> levelSetting = attribute.capCheck(CarMenu::hangiCar);
  const float level = ReadUpgradeLevel(levelSetting);
  // A label without a readable price refuses the sale too. With 1050 in hand a level 9 attribute
  // is sold and becomes 10; at 10 no amount buys more.
  if (!price || Money() < *price || level >= kTopLevel) {
    Sound().NoTiklamaSesi();
    anim->SetTrigger("no");
    return;
  }
  Sound().UpgradeSesi();
  anim->SetTrigger("yes");
  AddMoney(-static_cast<long long>(*price));
  Write(levelSetting.key, level + 1);
  // CarMenu::OnFrame sees this flag and rewrites the money label.
  CarMenu::moneyAtaMi = true;
  CarAbilityAtama(CarMenu::hangiCar);
}

void Abilities::WatchToFree() {
  Sound().TiklamaSesi();
  ReklamScript::Instance->isFreeAbility = true;
  ReklamScript::Instance->ShowRewardedAd();
}

// Pays the attribute randFree names now, for the aircraft now on display, so both must still be
// those the advert was started for. With nothing on offer no level is raised.
void Abilities::RewardToFree() {
  Sound().UpgradeSesi();
  if (const Attribute* attribute = AttributeOnOffer(randFree)) {
    (this->*attribute->widgets.anim)->SetTrigger("yes");
    RaiseLevel(*attribute);
  }
  CarAbilityAtama(CarMenu::hangiCar);
}

void Abilities::RaiseLevel(const Attribute& attribute) {
  const Setting<float> level = attribute.capCheck(CarMenu::hangiCar);
  Write(level.key, ReadUpgradeLevel(level) + 1);
}

// One lock serves all three rows: while it is on, Buy ignores a press on any of them.
engine::Sequence Abilities::Geciktirici() {
  isGecikme = true;
  co_await engine::WaitSeconds(0.75f);
  isGecikme = false;
}

}  // namespace game
