// The hints of a newcomer's first runs on the real race scene: each shows only while the player has
// not used what it points at, and never again once they have, in this run or any later one.
#include "run/first_run_hints.h"

#include <gtest/gtest.h>

#include <functional>

#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

class FirstRunHintsTest : public testing_support::RaceTest {
 protected:
  // A first career run, the keys help already seen, with the hints learned so far.
  void StartFirstRun(int learned = 0) {
    StartRace([learned] {
      Write(kMod.key, 0);
      Write(kHintsLearned.key, learned);
    });
  }
  bool ThrottleHint() { return Shown("GameCanvas/throttleHint"); }
  bool HeightHint() { return Shown("GameCanvas/heightHint"); }
  bool Shown(const char* path) { return scene().FindPath(path)->activeInHierarchy(); }
};

TEST_F(FirstRunHintsTest, ALowSpeedBringsTheThrottleHintUntilTheThrottleIsPushedForGood) {
  StartFirstRun();
  StepSeconds(FirstRunHints::kSlowSeconds - 0.5f);
  EXPECT_FALSE(ThrottleHint()) << "not at once: the run has only begun";
  StepSeconds(1);
  EXPECT_TRUE(ThrottleHint()) << "the throttle left at its minimum";
  SetThrottle(1);
  Step();
  EXPECT_FALSE(ThrottleHint());
  EXPECT_EQ(Read(kHintsLearned) & kHintThrottle, kHintThrottle);

  StartFirstRun(Read(kHintsLearned));
  StepSeconds(FirstRunHints::kSlowSeconds + 1);
  EXPECT_FALSE(ThrottleHint()) << "a later slow start is the player's choice";
}

TEST_F(FirstRunHintsTest, NoCoinTakenBringsTheHeightHintUntilOneIs) {
  StartFirstRun(kHintThrottle);
  SetThrottle(1);
  StepSeconds(FirstRunHints::kNoCoinSeconds - 1);
  if (run().gold > 0) GTEST_SKIP() << "the road gave a coin without a dive";
  EXPECT_FALSE(HeightHint());
  StepSeconds(1.5f);
  ASSERT_EQ(run().gold, 0);
  EXPECT_TRUE(HeightHint());
  EXPECT_FALSE(ThrottleHint()) << "already learned";
  run().gold = 1;
  Step();
  EXPECT_FALSE(HeightHint());
  EXPECT_EQ(Read(kHintsLearned), kHintThrottle | kHintHeight);
}

TEST_F(FirstRunHintsTest, TheEndOfTheRunTakesTheHintAwayAndTeachesNothing) {
  StartFirstRun();
  StepSeconds(FirstRunHints::kSlowSeconds + 0.5f);
  ASSERT_TRUE(ThrottleHint());
  craft().EndRun(PlaneController::Outcome::Crash);
  Step();
  EXPECT_FALSE(ThrottleHint()) << "the run is over";
  EXPECT_EQ(Read(kHintsLearned), 0) << "and nothing was learned";
}

}  // namespace
}  // namespace game
