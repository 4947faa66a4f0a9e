#include "platform/window/fixed_step_clock.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace engine {
namespace {

TEST(FixedStepClockTest, FramesComeAtSixtyASecondWhateverThePassesAre) {
  const struct {
    double pass;
    int passes;
    int frames;
  } cases[] = {
      {1.0 / 240, 240, 60},
      {1.0 / 144, 144, 60},
      {1.0 / 60, 60, 60},
      {1.0 / 30, 30, 60},
      {1.0 / 60, 1, 1},
      {1.0 / 120, 1, 0},
      {0.5, 1, FixedStepClock::kMaxSteps},
  };
  for (const auto& c : cases) {
    FixedStepClock clock;
    int frames = 0;
    for (int pass = 0; pass < c.passes; ++pass) frames += clock.Advance(c.pass);
    EXPECT_EQ(frames, c.frames) << c.passes << " passes of " << c.pass << " s";
  }
}

TEST(FixedStepClockTest, AStallDropsWhatItCannotCatchUpAndThenKeepsTime) {
  FixedStepClock clock;
  EXPECT_EQ(clock.Advance(2.0), FixedStepClock::kMaxSteps);
  EXPECT_EQ(clock.Advance(1.0 / 60), 1);
  EXPECT_NEAR(clock.untilNextStep(), FixedStepClock::kStep, 1e-9);
}

class DisplayRateTest : public testing_support::RaceTest, public ::testing::WithParamInterface<int> {};

// The craft's speed steps are per frame, so what a player sees after some seconds at full throttle
// must not depend on how often the display refreshes.
TEST_P(DisplayRateTest, FullThrottleReachesTheSameSpeedAfterTheSameSeconds) {
  StartRace([] { game::Write(game::kMod.key, 1); });
  craft().gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
  SetThrottle(1);
  FixedStepClock clock;
  const int passes = GetParam() * 3;  // three seconds of the display's refreshes
  for (int pass = 0; pass < passes; ++pass)
    Step(clock.Advance(1.0 / GetParam()), static_cast<float>(FixedStepClock::kStep));
  // What 180 frames at 60 a second give from 10: past the steep part of the curve, short of the top.
  EXPECT_NEAR(craft().speed, 37.094f, 0.001f) << "at " << GetParam() << " Hz";
  EXPECT_EQ(engine::Time::frameCount(), 180 + 1) << "the start frame and three seconds of game frames";
}

INSTANTIATE_TEST_SUITE_P(Window, DisplayRateTest, ::testing::Values(30, 60, 144, 240));

}  // namespace
}  // namespace engine
