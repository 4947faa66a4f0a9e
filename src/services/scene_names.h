// The names code looks things up by: the scenes the game loads, the tags its objects carry, and the
// objects found by name. Scene builders and the components that look for them use these, so no name
// is spelled in two places.
#pragma once

namespace game {

inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr const char* kRaceScene = "Game";

namespace tags {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kEnemy = "Enemy";
// A vehicle's follow zone, and its near-miss volumes.
inline constexpr const char* kTakip = "Takip";
inline constexpr const char* kMakas = "Makas";
// An obstacle on a road tile.
inline constexpr const char* kEngel = "Engel";
inline constexpr const char* kGold = "Gold";
inline constexpr const char* kStar = "Star";
inline constexpr const char* kKalp = "Kalp";
inline constexpr const char* kNos = "Nos";
inline constexpr const char* kCheckPoint = "CheckPoint";
inline constexpr const char* kFinish = "Finish";
}  // namespace tags

namespace objects {
inline constexpr const char* kEnemiesParent = "EnemiesParent";
inline constexpr const char* kCarCamera = "CarCamera";
inline constexpr const char* kMainCamera = "Main Camera";
// The menu's backdrop and its rate prompt, which tools look for.
inline constexpr const char* kTurntable = "Turntable";
inline constexpr const char* kMenuRoad = "tileMainMenu";
inline constexpr const char* kRatePrompt = "RateUs";
// The race's controls, which the desktop's keys and the autopilot work as a finger would.
inline constexpr const char* kMoveJoystick = "moveJoystick";
inline constexpr const char* kThrottleSlider = "throttleSlider";
inline constexpr const char* kNosDown = "NosDown";
inline constexpr const char* kChangeCamera = "ChangeCamera";
inline constexpr const char* kPauseMenu = "PauseMenu";
inline constexpr const char* kResume = "Resume";
}  // namespace objects

}  // namespace game
