#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "assets/run_digest.h"
#include "assets/scene_state.h"
#include "platform/core/random.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

// The end state of the seeded, scripted run below, folded into one number. It changes only when the
// game's rules or tuning change what a run does; then fly the run once, check that the change is the
// intended one, and record the value the failure prints.
constexpr uint64_t kRecordedRunDigest = 17525058623781142512ull;

using nlohmann::json;

class RaceDeterminismTest : public testing_support::RaceTest {
 protected:
  // A seeded, scripted minute of two-way traffic, weaving; the scene's state at its end.
  json Fly(uint64_t seed) {
    engine::Random::Seed(seed);
    StartRace([] { Write(kMod.key, 2); });
    SetThrottle(1);
    for (int second = 0; second < 60; ++second) {
      SetJoystick({second % 7 < 3 ? 0.6f : -0.6f, second % 5 < 2 ? 0.3f : -0.2f});
      StepSeconds(1);
    }
    json state = DescribeSceneState();
    state["seed"] = seed;
    return state;
  }

  // Ninety seconds at full throttle through the densest two-way traffic, above the road blocks and
  // below the gantry beams, so the run goes on and every vehicle rule gets its turn.
  void CruiseThroughTopStepTraffic(uint64_t seed) {
    engine::Random::Seed(seed);
    StartRace([] { Write(kMod.key, 2); });
    craft().transform().SetPosition({0, 0, 0});
    run().zorluk = 6;
    SetThrottle(1);
    StepSeconds(90);
  }
};

TEST_F(RaceDeterminismTest, TheSameSeedAndInputsGiveTheSameRun) {
  json first = Fly(21);
  json second = Fly(21);
  EXPECT_EQ(first.dump(), second.dump());
  EXPECT_GT(first["run"]["distance"].get<float>(), 1.0f) << "the run went somewhere";
  json other = Fly(22);
  EXPECT_NE(first["run"].dump(), other["run"].dump()) << "another seed brings other traffic";
}

TEST_F(RaceDeterminismTest, TheScriptedRunsEndAsRecorded) {
  json state;
  Fly(21);
  state["weaving"] = RunEndState();
  CruiseThroughTopStepTraffic(21);
  state["cruising"] = RunEndState();
  ASSERT_FALSE(state["cruising"]["craft"]["isFinal"].get<bool>()) << "the cruise flew on to its end";
  const uint64_t digest = Fnv1a(state.dump());
  EXPECT_EQ(digest, kRecordedRunDigest) << "the runs now end as " << state.dump();
}

}  // namespace
}  // namespace game
