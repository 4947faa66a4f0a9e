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

}  // namespace game
