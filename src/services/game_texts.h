// Every text the game's scenes author themselves, in each language the game is translated to. The
// screens with a language table of their own overwrite some of these at start; where that table
// leaves the player's language out, the label keeps the text it was built with, so it is built
// from here. Numbers are written by the game itself, with a point before the decimals, whatever the
// language.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/system/system_language.h"

namespace game {

enum class GameText : uint8_t {
  // The main screen, its extra buttons and overlays.
  Tagline,
  Play,
  More,
  Settings,
  RateUs,
  MoreGames,
  Volume,
  PrivacyPolicy,
  Close,
  OurOtherGames,
  Download,
  QuitQuestion,
  Yes,
  No,
  // The rate prompt.
  RateQuestion,
  NotNow,
  // The garage.
  Back,
  Garage,
  Upgrades,
  Engine,
  Brakes,
  Handling,
  Free,
  VideoForMoney,
  WatchAdForMoney,
  Locked,
  TopSpeed,
  Acceleration,
  Agility,
  NotEnoughMoney,
  LinkNotOpened,
  // The mode screen and its mission panel.
  SelectGameMode,
  Career,
  Level,
  Endless,
  OneWay,
  TwoWay,
  HighScores,
  FinishInLimitedTime,
  And,
  CollectStars,
  Go,
  // The race HUD, its outcome banners and the pause overlay.
  Score,
  Camera,
  HighSpeed,
  OppositeLane,
  Nitro,
  Throttle,
  Crashed,
  TimeIsUp,
  NotEnoughStars,
  LevelPassed,
  Paused,
  Resume,
  Restart,
  // The results screen and the loading screen behind it.
  Results,
  RowDistance,
  RowGold,
  RowHighSpeed,
  RowNearMisses,
  RowOppositeLane,
  RowCompletion,
  Total,
  YourMoney,
  Best,
  NewBest,
  WatchAdForDouble,
  Loading,
  // The key help shown before the first race.
  HowToFly,
  KeysActions,
  KeysKeyboardHeading,
  KeysKeyboard,
  KeysGamepadHeading,
  KeysGamepad,
  HeightTip,
  PressToFly,
  // The hints in a newcomer's first runs.
  ThrottleHint,
  HeightHint,
  // The saved-progress notice.
  ProgressReset,
  ProgressCannotBeSaved,
  // The stand-in advert network's own screens.
  Advert,
  RewardedAdvert,
  WatchToEarn,
  GameGoesOnAfterAdvert,
  AdvertClose,
  RewardEarned,
  Count
};

// In the player's language, English for one the game has no texts for.
std::string_view Text(GameText text);
std::string_view Text(GameText text, engine::Language language);

}  // namespace game
