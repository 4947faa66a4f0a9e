#include "assets/application_state.h"

#include "menu/car_menu.h"
#include "menu/menu_controller.h"
#include "menu/mod_ekran.h"

namespace game {

void ResetApplicationState() {
  MenuController::isOyundan() = false;
  CarMenu::hangiCar() = 0;
  CarMenu::moneyAtaMi() = false;
  ModEkran::ResetMission();
}

ApplicationStatics CaptureApplicationState() {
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
  ModEkran::distanceG() = statics.distanceG;
  ModEkran::timeG() = statics.timeG;
  ModEkran::starG() = statics.starG;
}

}  // namespace game
