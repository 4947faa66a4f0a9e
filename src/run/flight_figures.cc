/*
 * Derives an aircraft's flight figures as straight-line functions of its saved upgrade levels.
 */
#include "run/flight_figures.h"

#include "services/settings_keys.h"

namespace game {

FlightFigures FlightFigures::AtLevels(float engineLevel, float manoeuvreLevel) {
  // Engine level 5 gives a top speed of 65 and an acceleration of 0.5.
  return {.topSpeed = engineLevel * 8 + 25,
          .acceleration = engineLevel / 10,
          .agility = manoeuvreLevel / 10 * 6 + 3};
}

FlightFigures FlightFigures::Of(int aircraft) {
  // Clamped first, because it indexes both key tables.
  aircraft = ClampAircraft(aircraft);
  return AtLevels(ReadUpgradeLevel(kEngineFlight[aircraft]), ReadUpgradeLevel(kManevraFlight[aircraft]));
}

}  // namespace game
