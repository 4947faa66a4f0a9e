// The race scene's screens: the HUD with its run state, the career HUD, the outcome overlays, the
// pause overlay and the touch controls.
#pragma once

namespace game {
class GameCanvas;
}

namespace game::assets {

// Builds the HUD objects and wires every widget field of the hub.
void BuildRaceHud(GameCanvas& hub);
// The control overlay: joystick, throttle and nitro; wired into the hub's controlCanvas.
void BuildControlOverlay(GameCanvas& hub);

}  // namespace game::assets
