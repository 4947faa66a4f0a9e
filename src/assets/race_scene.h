// The race scene "Game": the road mover with its tiles, pickups and traffic, the recycling volume,
// the cameras, the HUD and the controls. Built afresh for every run.
#pragma once

namespace game::assets {

void BuildRaceScene();

}  // namespace game::assets
