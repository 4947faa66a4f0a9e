#include "assets/application_state.h"

#include "menu/menu_controller.h"
#include "menu/mod_ekran.h"

namespace game {

void ResetApplicationState() {
  MenuController::isOyundan = false;
  ModEkran::ResetMission();
}

}  // namespace game
