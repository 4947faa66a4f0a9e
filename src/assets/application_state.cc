/*
 * Copies state between the menu classes' statics, the advertising component and plain structs that
 * can be compared and put back. A field added to either struct needs a line in both its capture
 * and its restore.
 */
#include "assets/application_state.h"

#include "menu/car_menu.h"
#include "menu/menu_controller.h"
#include "menu/mod_ekran.h"
#include "services/reklam_script.h"

namespace game {

void ResetApplicationState() {
  MenuController::isOyundan() = false;
  CarMenu::hangiCar() = 0;
  CarMenu::moneyAtaMi() = false;
  ModEkran::ResetMission();
}

ApplicationStatics CaptureApplicationState() {
  // Filled by position: distanceG and timeG are both floats, so swapping them would still compile.
  return {MenuController::isOyundan(), CarMenu::hangiCar(), CarMenu::moneyAtaMi(),
          ModEkran::distanceG(),       ModEkran::timeG(),   ModEkran::starG()};
}

void SetCareerMission(int level) {
  ModEkran::SetMission(level);
}

void RestoreApplicationState(const ApplicationStatics& statics) {
  MenuController::isOyundan() = statics.isOyundan;
  CarMenu::hangiCar() = statics.hangiCar;
  CarMenu::moneyAtaMi() = statics.moneyAtaMi;
  // Targets are written back one by one, not through SetMission, since the struct holds no level.
  ModEkran::distanceG() = statics.distanceG;
  ModEkran::timeG() = statics.timeG;
  ModEkran::starG() = statics.starG;
}

AdvertCounters CaptureAdvertCounters() {
  const ReklamScript* ads = ReklamScript::Instance;
  if (!ads) return {};
  return {ads->ikiKatReklamMi, ads->isFreeMoney, ads->isFreeAbility, ads->isGameStart, ads->reklamSirasi};
}

void RestoreAdvertCounters(const AdvertCounters& counters) {
  ReklamScript* ads = ReklamScript::Instance;
  // The counters are dropped here, not kept for later, so restore only once the component exists.
  if (!ads) return;
  ads->ikiKatReklamMi = counters.ikiKatReklamMi;
  ads->isFreeMoney = counters.isFreeMoney;
  ads->isFreeAbility = counters.isFreeAbility;
  ads->isGameStart = counters.isGameStart;
  ads->reklamSirasi = counters.reklamSirasi;
}

}  // namespace game
