#include "run/run_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

// Half a second a frame keeps every sum exact.
constexpr float kFrame = 0.5f;

struct StreakCase {
  const char* name;
  std::vector<float> craftSpeeds;  // one a frame; shown as four times as much
  std::vector<RunRules::StreakStep> steps;
  float current, total;
};

// The high-speed streak's edge is a shown speed of exactly 100: it neither starts, ends nor counts
// there, so a streak that touches 100 goes on where it was.
TEST(RunRulesTest, TheHighSpeedStreakCountsAbove100AndClosesBelowIt) {
  using enum RunRules::StreakStep;
  const StreakCase cases[] = {
      {"exactly 100 starts nothing", {25, 25}, {None, None}, 0, 0},
      {"just above 100 starts", {25.01f}, {Started}, kFrame, 0},
      {"100 inside a streak pauses it", {26, 25, 26}, {Started, None, Held}, 2 * kFrame, 0},
      {"below 100 closes it into the total", {26, 26, 24}, {Started, Held, Ended}, 0, 2 * kFrame},
      {"closed streaks add up", {26, 24, 26, 26, 24}, {Started, Ended, Started, Held, Ended}, 0, 3 * kFrame},
      {"a streak still open is not in the total", {26, 24, 26}, {Started, Ended, Started}, kFrame, kFrame},
  };
  for (const StreakCase& c : cases) {
    RunRules run;
    std::vector<RunRules::StreakStep> steps;
    for (float speed : c.craftSpeeds) {
      run.ReadCraft(speed, 0);
      steps.push_back(run.RunHighSpeed(kFrame));
    }
    EXPECT_EQ(steps, c.steps) << c.name;
    EXPECT_FLOAT_EQ(run.hsTimer, c.current) << c.name;
    EXPECT_FLOAT_EQ(run.highSpeedTimer, c.total) << c.name;
    EXPECT_EQ(run.yuksekHiz, c.current > 0) << c.name;
  }
}

// Low over the oncoming half of the road, and only where there is oncoming traffic; the lines
// themselves neither start nor end the streak.
TEST(RunRulesTest, TheOppositeLaneStreakNeedsOncomingTrafficAndTheCraftLowOnTheLeft) {
  struct Case {
    const char* name;
    int mode;
    glm::vec3 first, second;
    RunRules::StreakStep secondStep;
  };
  using enum RunRules::StreakStep;
  const Case cases[] = {
      {"two-way, low on the left, stays", 2, {-2, -4, 0}, {-2, -4, 0}, Held},
      {"one-way never counts", 1, {-2, -4, 0}, {-2, -4, 0}, None},
      {"climbing above -3 ends it", 2, {-2, -4, 0}, {-2, -2.9f, 0}, Ended},
      {"moving right of -0.5 ends it", 2, {-2, -4, 0}, {0, -4, 0}, Ended},
      {"on the side line it holds without counting", 2, {-2, -4, 0}, {-0.5f, -4, 0}, None},
      {"on the height line it holds without counting", 2, {-2, -4, 0}, {-2, -3, 0}, None},
  };
  for (const Case& c : cases) {
    RunRules run;
    run.SetMode(c.mode);
    run.RunOppositeLane(c.first, kFrame);
    EXPECT_EQ(run.RunOppositeLane(c.second, kFrame), c.secondStep) << c.name;
  }
}

// The score grows above a shown speed of 60; the difficulty climbs one step a frame at most, however
// far the score has passed, and stops at the top step.
TEST(RunRulesTest, TheScoreGrowsAbove60AndRaisesTheDifficultyOneStepAFrame) {
  struct Case {
    const char* name;
    float score, craftSpeed;
    int frames;
    float endScore;
    int zorluk, scoreToNext;
    bool shown;
  };
  const Case cases[] = {
      {"60 shown adds nothing", 0, 15, 1, 0, 1, 500, false},
      {"150 shown adds 10 a second", 0, 37.5f, 2, 10, 1, 500, true},
      {"500 itself is no step", 500, 0, 1, 500, 1, 500, false},
      {"a jump past four thresholds takes one step", 5000, 0, 1, 5000, 2, 1000, false},
      {"and one more each frame", 5000, 0, 4, 5000, 5, 8000, false},
      {"8001 reaches the top step", 8001, 0, 5, 8001, 6, 16000, false},
      {"more score changes nothing", 1e6f, 0, 9, 1e6f, 6, 16000, false},
  };
  for (const Case& c : cases) {
    RunRules run;
    run.score = c.score;
    run.ReadCraft(c.craftSpeed, 0);
    bool shown = false;
    for (int i = 0; i < c.frames; ++i) shown = run.RunScore(kFrame);
    EXPECT_FLOAT_EQ(run.score, c.endScore) << c.name;
    EXPECT_EQ(run.zorluk, c.zorluk) << c.name;
    EXPECT_EQ(run.scoreToNext, c.scoreToNext) << c.name;
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

// The gauge shows the window as it drained this frame, also in the frame a near miss reopens it.
TEST(RunRulesTest, TheComboGaugeReadsTheDrainedWindowBeforeANearMissReopensIt) {
  struct Case {
    const char* name;
    bool again;
    float comboTime;
    RunRules::Drain drain;
    bool stillOpen;
    float comboTimeAfter;
  };
  const Case cases[] = {
      {"draining", false, 3, {true, 2.5f, false}, true, 2.5f},
      {"a near miss reopens it in full", true, 1, {true, 0.5f, false}, true, 3},
      {"a near miss saves a window that would run out", true, 0.25f, {true, -0.25f, false}, true, 3},
      {"running out closes it, full for the next combo", false, 0.25f, {true, -0.25f, true}, false, 3},
  };
  for (const Case& c : cases) {
    RunRules run;
    run.isCombo = true;
    run.isAgainCombo = c.again;
    run.comboTime = c.comboTime;
    const RunRules::Drain drain = run.RunCombo(kFrame);
    EXPECT_EQ(drain.ran, c.drain.ran) << c.name;
    EXPECT_FLOAT_EQ(drain.reading, c.drain.reading) << c.name;
    EXPECT_EQ(drain.ranOut, c.drain.ranOut) << c.name;
    EXPECT_EQ(run.isCombo, c.stillOpen) << c.name;
    EXPECT_FALSE(run.isAgainCombo) << c.name;
    EXPECT_FLOAT_EQ(run.comboTime, c.comboTimeAfter) << c.name;
  }
}

// The career countdown starts at 55% of the mission's time, stops once the run is over, and says when
// it ran out; oncoming traffic comes from level 6.
TEST(RunRulesTest, TheCareerCountdownRunsOutAndFreezesOnceTheRunIsOver) {
  RunRules run;
  run.SetMode(0);
  run.SetMission({.distance = 2400, .time = 76, .stars = 2, .level = 5});
  EXPECT_FLOAT_EQ(run.kalanTime, 41.8f);
  EXPECT_FLOAT_EQ(run.CheckpointBonus(), 34.2f);
  EXPECT_FALSE(run.isHasTers) << "level 5 has no oncoming traffic";

  run.ReadCraft(0, -1200);
  run.kalanTime = 0.25f;
  const RunRules::Drain last = run.RunMission(kFrame, false);
  EXPECT_TRUE(last.ranOut);
  EXPECT_FLOAT_EQ(run.kalanYol, 1.2f);
  EXPECT_FLOAT_EQ(run.RoadDone(), 50);
  EXPECT_FALSE(run.RunMission(kFrame, true).ran) << "the run is over";
  EXPECT_FLOAT_EQ(run.kalanTime, -0.25f);

  run.SetMission({.distance = 2900, .time = 61, .stars = 7, .level = 6});
  EXPECT_TRUE(run.isHasTers) << "level 6 brings oncoming traffic";
}

}  // namespace
}  // namespace game
