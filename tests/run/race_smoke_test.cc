#include <gtest/gtest.h>

#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

class RaceSmokeTest : public testing_support::RaceTest {};

TEST_F(RaceSmokeTest, FullThrottleOnTheFirstAircraftSettlesNearItsTopSpeed) {
  StartRace([] { Write(kMod.key, 1); });
  // Above the road blocks and below the gantries, where nothing can be hit.
  craft().transform().SetPosition({0, 0, 0});
  SetThrottle(1);
  StepSeconds(20);
  EXPECT_NEAR(craft().speed, 57, 0.3f);
  EXPECT_GT(run().distance, 0.3f);
  EXPECT_EQ(road().activeTiles.size(), 7u);
}

}  // namespace
}  // namespace game
