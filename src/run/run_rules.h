// The rules of a run, apart from the scene: the run state that every race component reads and writes,
// and what a frame does to it (speed and distance shown, the two bonus streaks, score and difficulty,
// the combo window, the nitro, the career countdown). The race's hub, GameCanvas, is one, so the fields
// are reached through it; it shows on the HUD what the rules leave.
#pragma once

#include <glm/vec3.hpp>

#include "services/run_mode.h"

namespace game {

struct RunRules {
  // What a bonus streak did this frame. Nothing happens on its edge (a shown speed of exactly 100, or the
  // craft on the line of the opposite lane): a streak neither starts nor ends there, nor gains time.
  enum class StreakStep { None, Started, Held, Ended };

  // Whether the streak's own time grew this frame, so that its counter shows it.
  static constexpr bool Counting(StreakStep step) {
    return step == StreakStep::Started || step == StreakStep::Held;
  }

  // A frame of a timer that drains while it runs (the combo window, the nitro, the career countdown): its
  // gauge's reading once drained, and whether it ran out.
  struct Drain {
    bool ran = false;
    float reading = 0;
    bool ranOut = false;
  };

  // A career level's targets as the mission panel worked them out.
  struct MissionTargets {
    float distance = 0;
    float time = 0;
    int stars = 0;
    int level = 0;
  };

  // Speed shown, streaks, score, nitro, combo.
  float hiz = 0;
  float highSpeedTimer = 0;
  float hsTimer = 0;
  float tersSeritTimer = 0;
  float tsTimer = 0;
  float score = 0;
  float nosTime = 5;
  float comboTime = 3;
  float distance = 0;
  bool yuksekHiz = false;
  bool tersSerit = false;
  bool isGorevTime = false;
  bool isCombo = false;
  bool isNos = false;
  bool isAgainCombo = false;
  bool isPaused = false;
  int health = 2;
  int gold = 0;
  int combo = 0;
  // Mode, career mission and difficulty.
  int mod = 0;
  int oynananLevel = 0;
  float spanwZ_Finishline = 1500;
  float gorevZaman = 100;
  float kalanYol = 0;
  float kalanTime = 0;
  int gorevStar = 2;
  int toplananStar = 0;
  bool isHasTers = false;
  int zorluk = 1;
  int scoreToNext = 500;
  int maxZorluk = 6;

  // What the stored mode means, read once into `mod` when the run starts.
  RunMode runMode() const { return RunModeOf(mod); }
  void SetMode(int storedMode);
  void SetMission(const MissionTargets& targets);
  // What passing the checkpoint adds in all, on top of the time the mission starts with.
  float CheckpointBonus() const { return gorevZaman * 0.45f; }

  // The craft's speed as the HUD shows it, and the road's depth as kilometres flown.
  void ReadCraft(float craftSpeed, float roadDepth);
  StreakStep RunHighSpeed(float dt);
  StreakStep RunOppositeLane(const glm::vec3& craft, float dt);
  // Whether the score grew, which is when the HUD shows it; the difficulty steps up either way.
  bool RunScore(float dt);
  Drain RunCombo(float dt);
  Drain RunNitro(float dt);
  // Counts down unless the run is over; the time running out is the caller's to end the run with.
  Drain RunMission(float dt, bool runOver);
  // How much of the career road is done, in percent.
  float RoadDone() const;
};

}  // namespace game
