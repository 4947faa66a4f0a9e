/*
 * Fills two upgrade rows from the stored levels and sells five-point steps of them. Each row is
 * described by a static Attribute, so ShowLevel and Buy serve both. ShowLevel puts the price on
 * the buy button's label and Buy reads it back from there, so the charge follows whatever was last
 * shown.
 */
#include "menu/eski_ability.h"

#include "menu/car_menu.h"
#include "menu/price_label.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "services/ses_obje.h"
#include "services/wallet.h"

namespace game {
namespace {

// Shown where the price would fall to zero or below: levels kept on the scale of 10, which this panel
// cannot price, are not for sale here.
constexpr const char* kNotForSale = "-";

SesObje& Sound() {
  return *SesObje::Instance;
}

}  // namespace

const EskiAbility::Attribute EskiAbility::kEngineAttribute{[](int n) { return kEngineLegacy[n]; },
                                                           [](int n) { return kEngineLegacyCapCheck[n]; },
                                                           {35, 45, 55, 65, 75},
                                                           true,
                                                           kEngineRow};
const EskiAbility::Attribute EskiAbility::kManevraAttribute{[](int n) { return kManevraLegacy[n]; },
                                                            [](int n) { return kManevraLegacyCapCheck[n]; },
                                                            {35, 40, 45, 55, 70},
                                                            false,
                                                            kManevraRow};

// Indexes the per-aircraft price bases unchecked, so the caller must pass 0 to kAircraftCount - 1.
void EskiAbility::ShowAircraft(int aircraft) {
  ShowLevel(kEngineAttribute, aircraft);
  ShowLevel(kManevraAttribute, aircraft);
}

void EskiAbility::ShowLevel(const Attribute& attribute, int aircraft) {
  const float level = ReadUpgradeLevel(attribute.display(aircraft));
  // For engine base 35, level 50 costs (50 - 35) * 40 = 600 and level 55 costs 800. A level of 5
  // gives -1200, which shows as the dash.
  const float price = (level - attribute.priceBase[aircraft]) * 40;
  ShowRow(attribute.widgets, level, "/100",
          price > 0 ? engine::FloatText(price) : engine::ShortText(kNotForSale));
}

void EskiAbility::BuyEngine() {
  Buy(kEngineAttribute);
}

void EskiAbility::BuyManevra() {
  Buy(kManevraAttribute);
}

void EskiAbility::Buy(const Attribute& attribute) {
  if (isGecikme) return;
  // Started ahead of the checks below, so a refused press holds off the next one too.
  StartSequence(Geciktirici());
  const int aircraft = CarMenu::hangiCar();
  if (aircraft < 0 || aircraft >= kAircraftCount) return;
  const bool logs = attribute.logsForFirstAircraft && aircraft == 0;
  // The row holds pointers to members, which lets one static table name the widgets of this
  // instance.
  engine::Animator* anim = this->*attribute.widgets.anim;
  const std::optional<int> price = PriceOnLabel(*(this->*attribute.widgets.buyText));
  // A purchase never pays the player: a price of zero or below is refused like one out of reach.
  if (!price || *price <= 0 || Money() < *price ||
      ReadUpgradeLevel(attribute.limitCheck(aircraft)) >= kTopLevel) {
    if (logs) engine::Log::Info("ucak0 motor error");
    Sound().NoTiklamaSesi();
    anim->SetTrigger("no");
    return;
  }
  Sound().UpgradeSesi();
  if (logs) engine::Log::Info("ucak0 motor satinalma");
  anim->SetTrigger("yes");
  AddMoney(-static_cast<long long>(*price));
  // limitCheck serves the cap test alone; the step is added to the level that display reads and
  // goes back under that key.
  const Setting<float> level = attribute.display(aircraft);
  Write(level.key, ReadUpgradeLevel(level) + kStep);
  CarMenu::moneyAtaMi() = true;
  // Has to follow the write, so that the rows reread their levels and the button carries the next
  // price.
  ShowAircraft(aircraft);
}

engine::Sequence EskiAbility::Geciktirici() {
  isGecikme = true;
  co_await engine::WaitSeconds(0.75f);
  isGecikme = false;
}

}  // namespace game
