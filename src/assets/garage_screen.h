// The garage screen's controls: the arrows, lock and buy button over the aircraft on display, the
// money with its free-money advert, Play, the upgrade panel, and the legacy panel the game carries
// switched off.
#pragma once

#include <array>

#include "services/settings_keys.h"

namespace engine {
class GameObject;
class Transform;
class UiTweens;
}  // namespace engine

namespace game::assets {

// Fills the garage screen; `cars` are the models on the turntable, in aircraft order.
void BuildGarage(engine::Transform& garageScreen,
                 const std::array<engine::GameObject*, kAircraftCount>& cars);
// The lock shakes, as a refused purchase does, when Play is pressed on an aircraft not yet bought.
void ShakeTheLockWhenRefused(engine::UiTweens& tweens);

}  // namespace game::assets
