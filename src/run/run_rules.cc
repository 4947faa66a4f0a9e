/*
 * Steps a run's state by one frame and hands the caller what happened, so the caller can show it
 * or end the run. ReadCraft comes first in a frame, since the streaks, score and mission work from
 * the speed and distance it leaves. The streaks share Advance; the timers answer with a Drain.
 */
#include "run/run_rules.h"

namespace game {
namespace {

using StreakStep = RunRules::StreakStep;

constexpr float kHighSpeedShown = 100;
constexpr float kScoringSpeedShown = 60;
constexpr float kComboWindow = 3;
constexpr int kOncomingFromLevel = 6;
// Low over the oncoming half of the road.
constexpr float kOppositeLaneX = -0.5f, kOppositeLaneY = -3;

// A streak's time runs while the craft holds its position and joins the total once it leaves; `inside`
// and `outside` are both false on the position's edge.
StreakStep Advance(bool inside, bool outside, float dt, bool& running, float& current, float& total) {
  if (inside) {
    const bool started = !running;
    running = true;
    current += dt;
    return started ? StreakStep::Started : StreakStep::Held;
  }
  if (!outside || !running) return StreakStep::None;
  // Only a finished streak reaches the total; the frame that ends it adds no time.
  total += current;
  current = 0;
  running = false;
  return StreakStep::Ended;
}

float RoadKm(float depth) {
  return depth / 1000;
}

}  // namespace

void RunRules::SetMode(int storedMode) {
  mod = storedMode;
  isHasTers = HasOncomingTraffic(runMode());
}

// Has to follow SetMode, which would overwrite the oncoming traffic switched on here.
void RunRules::SetMission(const MissionTargets& targets) {
  isGorevTime = true;
  spanwZ_Finishline = targets.distance;
  gorevZaman = targets.time;
  gorevStar = targets.stars;
  oynananLevel = targets.level;
  if (oynananLevel >= kOncomingFromLevel) isHasTers = true;
  // CheckpointBonus holds the other 45%: of 100, 55 now and 45 at the checkpoint.
  kalanTime = gorevZaman * 0.55f;
}

void RunRules::ReadCraft(float craftSpeed, float roadDepth) {
  hiz = 4 * craftSpeed;
  // The road slides towards negative depth, so -750 reads as 0.75 km.
  distance = roadDepth / -1000;
}

RunRules::StreakStep RunRules::RunHighSpeed(float dt) {
  return Advance(hiz > kHighSpeedShown, hiz < kHighSpeedShown, dt, yuksekHiz, hsTimer, highSpeedTimer);
}

RunRules::StreakStep RunRules::RunOppositeLane(const glm::vec3& craft, float dt) {
  if (!isHasTers) return StreakStep::None;
  const bool inside = craft.x < kOppositeLaneX && craft.y < kOppositeLaneY;
  const bool outside = craft.x > kOppositeLaneX || craft.y > kOppositeLaneY;
  return Advance(inside, outside, dt, tersSerit, tsTimer, tersSeritTimer);
}

bool RunRules::RunScore(float dt) {
  const bool grows = hiz > kScoringSpeedShown;
  // At a shown speed of 90 this is 6 points a second.
  if (grows) score += dt * hiz / 15;
  // At most one step a frame: 500, 1000, 2000, 4000 and 8000 with the defaults.
  if (score > static_cast<float>(scoreToNext) && zorluk < maxZorluk) {
    scoreToNext *= 2;
    ++zorluk;
  }
  return grows;
}

RunRules::Drain RunRules::RunCombo(float dt) {
  if (!isCombo) return {};
  comboTime -= dt;
  Drain drain{.ran = true, .reading = comboTime};
  // Looked at before the run-out, so a near miss on the very frame the window empties still keeps
  // the combo alive.
  if (isAgainCombo) {
    isAgainCombo = false;
    comboTime = kComboWindow;
  } else if (comboTime < 0) {
    drain.ranOut = true;
    isCombo = false;
    comboTime = kComboWindow;
  }
  return drain;
}

RunRules::Drain RunRules::RunNitro(float dt) {
  if (!isNos) return {};
  nosTime -= dt;
  const Drain drain{.ran = true, .reading = nosTime, .ranOut = nosTime < 0};
  // The time stays below zero here; whoever sets isNos again must refill nosTime too.
  if (drain.ranOut) isNos = false;
  return drain;
}

RunRules::Drain RunRules::RunMission(float dt, bool runOver) {
  if (runOver) return {};
  kalanYol = RoadKm(spanwZ_Finishline) - distance;
  kalanTime -= dt;
  return {.ran = true, .reading = kalanTime, .ranOut = kalanTime < 0};
}

float RunRules::RoadDone() const {
  return distance / RoadKm(spanwZ_Finishline) * 100;
}

}  // namespace game
