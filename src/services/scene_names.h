// The scenes the game loads by name: the menu with its screens and garage, and the race.
#pragma once

namespace game {

inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr const char* kRaceScene = "Game";

}  // namespace game
