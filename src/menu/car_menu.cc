/*
 * Steps through the aircraft, sells them and starts the game with the one on display. hangiCar is
 * the shared state: the arrows change it, then refresh the lock and price, the model and the
 * upgrade panel, in that order. Purchases change the wallet and saved settings at once, while the
 * screen catches up through moneyAtaMi or a timed sequence. Play records the choice before handing
 * over to MenuController.
 */
#include "menu/car_menu.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "menu/abilities.h"
#include "menu/menu_controller.h"
#include "menu/price_label.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/wiring.h"
#include "platform/ui/label.h"
#include "services/button_click.h"
#include "services/reklam_script.h"
#include "services/ses_obje.h"
#include "services/translations.h"
#include "services/wallet.h"

namespace game {
namespace {

// One row for each label in the order DilAta passes them, so the engine words go to
// sliderMoneyText; the columns follow kScreenLanguages. Reordering either side alone would
// mislabel the sliders.
constexpr std::array<LabelTexts<6>, 3> kTexts = {{
    {"Hız", "Velocidad", "Rapidez", "Kecepetan", "Motor", "Moteur"},
    {"Fren", "Freio", "Freno", "Rem", "Bremse", "Frein"},
    {"Sürüş", "Conduciendo", "Dirigindo", "Menyetir", "Fahren", "Conduite"},
}};

constexpr int kLastAircraft = kAircraftCount - 1;

SesObje& Sound() {
  return *SesObje::Instance;
}

void Fire(engine::GameObject* object, const char* trigger) {
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

const ScreenTexts<6, 3> CarMenu::kLabelTexts{kScreenLanguages, kTexts};

void CarMenu::OnCreate() {
  if (!KeepFirstInstance()) return;
  payout_.Register(ReklamScript::Reward::FreeMoney, [this] { ReklamOdul(); });
}

void CarMenu::OnStart() {
  assert(std::all_of(cars.begin(), cars.end(), [](const engine::GameObject* car) { return car; }) &&
         engine::AllSet(moneyText, kilitImg, buyCarButton, nextCar, previousCar, Abilities::Instance) &&
         "CarMenu: BuildGarage must give it the turntable's five models, its widgets and the upgrade panel");
  // Must come first: it sets hangiCar, which CarSeninMiAtama reads.
  IlkCarAtama();
  CarSeninMiAtama();
  MoneyAtama();
  DilAta();
}

void CarMenu::OnFrame() {
  if (!moneyAtaMi) return;
  MoneyAtama();
  moneyAtaMi = false;
}

bool CarMenu::Owned(int aircraft) {
  return Read(kCarOwned[aircraft]) == 1;
}

// hangiCar indexes the array directly, so it must lie from 0 to kLastAircraft.
void CarMenu::ShowCarOnDisplay() {
  for (engine::GameObject* car : cars) car->SetActive(false);
  cars[hangiCar]->SetActive(true);
}

void CarMenu::IlkCarAtama() {
  hangiCar = ReadMyCar();
  ShowCarOnDisplay();
  AbilityAtama(hangiCar);
  // Only hides the arrow that leads nowhere; the other is expected to be active already.
  if (hangiCar == 0) previousCar->SetActive(false);
  if (hangiCar == kLastAircraft) nextCar->SetActive(false);
}

void CarMenu::CarSeninMiAtama() {
  // Aircraft 0 is never for sale, whatever its saved flag says.
  const bool forSale = !Owned(hangiCar) && hangiCar != 0;
  kilitImg->SetActive(forSale);
  buyCarButton->SetActive(forSale);
  // Aircraft 3 shows 7500. BuyCar takes its price from this text, so it must be current whenever
  // the button is up.
  if (forSale) buyCarText->SetText(engine::IntText(hangiCar * kPriceStep));
}

void CarMenu::MoneyAtama() {
  moneyText->SetText(engine::IntText(Money()));
}

void CarMenu::DilAta() {
  WriteTranslations(kLabelTexts, {sliderMoneyText, sliderBrakingText, sliderHandlingText});
}

void CarMenu::AbilityAtama(int i) {
  Abilities::Instance->CarAbilityAtama(i);
}

void CarMenu::NextCar() {
  Sound().KaymaSesi();
  Fire(nextCar, "click");
  hangiCar = std::min(hangiCar + 1, kLastAircraft);
  if (hangiCar == kLastAircraft) nextCar->SetActive(false);
  // Only the step from 0 to 1 can find the left arrow hidden. PreviousCar mirrors this with the
  // step from 4 to 3.
  if (hangiCar == 1) previousCar->SetActive(true);
  CarSeninMiAtama();
  ShowCarOnDisplay();
  AbilityAtama(hangiCar);
}

void CarMenu::PreviousCar() {
  Sound().KaymaSesi();
  Fire(previousCar, "click");
  hangiCar = std::max(hangiCar - 1, 0);
  if (hangiCar == 0) previousCar->SetActive(false);
  if (hangiCar == kLastAircraft - 1) nextCar->SetActive(true);
  CarSeninMiAtama();
  ShowCarOnDisplay();
  AbilityAtama(hangiCar);
}

void CarMenu::BuyCar() {
  // The button stays up for half a second after a purchase; pressing it again then buys nothing.
  if (Owned(hangiCar) || hangiCar == 0) return;
  const std::optional<int> price = PriceOnLabel(*buyCarText);
  if (!price || Money() < *price) {
    Sound().NoTiklamaSesi();
    buyAnim->SetTrigger("no");
    return;
  }
  Sound().SatinalmaSesi();
  buyAnim->SetTrigger("yes");
  AddMoney(-static_cast<long long>(*price));
  moneyAtaMi = true;
  Write(kCar[hangiCar], 1);
  // Keeps the highest aircraft bought: buying 2 after 4 leaves 4. The garage opens on this one.
  if (ReadMyCar() < hangiCar) Write(kMyCar.key, hangiCar);
  StartSequence(YesBuy());
}

engine::Sequence CarMenu::YesBuy() {
  co_await engine::WaitSeconds(0.5f);
  // Looks at hangiCar afresh, so if an arrow was pressed during the wait, the lock and price are
  // still those of the aircraft on display.
  CarSeninMiAtama();
}

void CarMenu::ReklamIzle() {
  StartSequence(ReklamIzleRun());
}

engine::Sequence CarMenu::ReklamIzleRun() {
  PlayClick(reklamIzleAnim);
  co_await engine::WaitSeconds(0.25f);
  ReklamScript::Instance->isFreeMoney = true;
  ReklamScript::Instance->ShowRewardedAd();
}

// The money is added at once; the label follows a second later, when MoneyGuncelle takes the
// arti500 object down again.
void CarMenu::ReklamOdul() {
  AddMoney(kFreeMoney);
  StartSequence(MoneyGuncelle());
}

engine::Sequence CarMenu::MoneyGuncelle() {
  arti500->SetActive(true);
  co_await engine::WaitSeconds(1);
  Sound().StarSesi();
  arti500->SetActive(false);
  MoneyAtama();
}

void CarMenu::Play2Btn() {
  StartSequence(Play2Run());
}

engine::Sequence CarMenu::Play2Run() {
  play2Anim->SetTrigger("click");
  co_await engine::WaitSeconds(0.2f);
  // A refusal leaves before kYarisanCar is written, so the earlier choice stands.
  if (hangiCar > ReadMyCar()) {
    kilitAnim->SetTrigger(kLockedTrigger);
    Sound().NoTiklamaSesi();
    co_return;
  }
  Sound().TiklamaSesi();
  // Written before Play2 is called, so the choice is already stored when the game is started.
  Write(kYarisanCar.key, hangiCar);
  MenuController::Instance->Play2();
}

}  // namespace game
