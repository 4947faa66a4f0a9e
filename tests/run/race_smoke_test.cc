#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

class RaceSmokeTest : public testing_support::RaceTest {};

// Two minutes at full throttle through the densest two-way traffic, where nothing can be hit: every
// system of the road keeps going, within its bounds, and none complains.
TEST_F(RaceSmokeTest, TwoMinutesOfTheDensestTrafficKeepTheRoadFullAndLogNoError) {
  StartRace([] { Write(kMod.key, 2); });
  // Above the road blocks and below the gantries.
  craft().transform().SetPosition({0, 0, 0});
  run().zorluk = run().maxZorluk;
  SetThrottle(1);
  engine::Log::ClearCaptured();
  int mostVehicles = 0;
  for (int second = 0; second < 120; ++second) {
    StepSeconds(1);
    ASSERT_EQ(road().activeTiles.size(), 7u) << "at " << second << " s";
    mostVehicles = std::max(mostVehicles, road().enemyCount);
  }
  EXPECT_GT(run().distance, 4.5f);
  EXPECT_GT(mostVehicles, 0);
  EXPECT_LE(mostVehicles, run().zorluk + 5) << "the traffic tops up to its step and no further";
  for (const engine::LogLine& line : engine::Log::Captured())
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  EXPECT_FALSE(craft().isFinal);
}

}  // namespace
}  // namespace game
