// Whether the game runs on a device played by touch alone (a phone, a tablet) rather than one with
// keys to press: what the game tells a player about its controls depends on it.
#pragma once

namespace engine {

bool IsTouchOnlyDevice();

}  // namespace engine
