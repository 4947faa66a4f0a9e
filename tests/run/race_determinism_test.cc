#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assets/scene_state.h"
#include "platform/core/random.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

class RaceDeterminismTest : public testing_support::RaceTest {
 protected:
  // A seeded, scripted minute of two-way traffic, weaving; the scene's state at its end.
  nlohmann::json Fly(uint64_t seed) {
    engine::Random::Seed(seed);
    StartRace([] { Write(kMod.key, 2); });
    SetThrottle(1);
    for (int second = 0; second < 60; ++second) {
      SetJoystick({second % 7 < 3 ? 0.6f : -0.6f, second % 5 < 2 ? 0.3f : -0.2f});
      StepSeconds(1);
    }
    nlohmann::json state = DescribeSceneState();
    state["seed"] = seed;
    return state;
  }
};

TEST_F(RaceDeterminismTest, TheSameSeedAndInputsGiveTheSameRun) {
  nlohmann::json first = Fly(21);
  nlohmann::json second = Fly(21);
  EXPECT_EQ(first.dump(), second.dump());
  EXPECT_GT(first["run"]["distance"].get<float>(), 1.0f) << "the run went somewhere";
  nlohmann::json other = Fly(22);
  EXPECT_NE(first["run"].dump(), other["run"].dump()) << "another seed brings other traffic";
}

}  // namespace
}  // namespace game
