// Statics of the game that outlive scene loads (menu flags, career targets, the chosen aircraft)
// start afresh only here: when the application starts, and between tests.
#pragma once

namespace game {

void ResetApplicationState();

// The statics that outlive scenes, as a replay carries them: the menu's flag, the aircraft on display,
// the garage's one-time gift and the career mission's targets.
struct ApplicationStatics {
  bool isOyundan = false;
  int hangiCar = 0;
  bool moneyAtaMi = false;
  float distanceG = 0;
  float timeG = 0;
  int starG = 0;

  friend bool operator==(const ApplicationStatics&, const ApplicationStatics&) = default;
};
ApplicationStatics CaptureApplicationState();
// The career mission of `level`, as the mode screen sets it before a career run.
void SetCareerMission(int level);
void RestoreApplicationState(const ApplicationStatics& statics);

// The advertising component's state that outlives scenes with it: its reward flags, whether the menu
// has started in this application run, and the exits counted towards the next interstitial.
struct AdvertCounters {
  bool ikiKatReklamMi = false;
  bool isFreeMoney = false;
  bool isFreeAbility = false;
  bool isGameStart = false;
  int reklamSirasi = 0;

  friend bool operator==(const AdvertCounters&, const AdvertCounters&) = default;
};
// A fresh component's counters when there is none yet.
AdvertCounters CaptureAdvertCounters();
// Onto the component the loaded scene holds; nothing without one.
void RestoreAdvertCounters(const AdvertCounters& counters);

}  // namespace game
