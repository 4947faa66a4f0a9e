/*
 * Looks for the active model and gives the road its propeller; with none active, the road keeps
 * the one it had.
 */
#include "menu/propeller_on_display.h"

#include "menu/tile_main_menu.h"
#include "platform/core/game_object.h"

namespace game {

void PropellerOnDisplay::Follow() {
  for (int aircraft = 0; aircraft < kAircraftCount; ++aircraft)
    if (cars[aircraft]->activeSelf()) road->propeller = propellers[aircraft];
}

}  // namespace game
