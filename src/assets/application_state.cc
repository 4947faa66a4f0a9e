#include "assets/application_state.h"

#include "menu/car_menu.h"
#include "menu/menu_controller.h"
#include "menu/mod_ekran.h"

namespace game {

void ResetApplicationState() {
  MenuController::isOyundan = false;
  CarMenu::hangiCar = 0;
  CarMenu::moneyAtaMi = false;
  ModEkran::ResetMission();
}

}  // namespace game
