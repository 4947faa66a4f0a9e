// Two games in one process, each in a runtime (and so a context) of its own, fly as each flies
// alone: on one thread taking turns frame by frame, as a second world beside the player's would, and
// on two threads, as the simulator's runs do.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "app/automation/autopilot.h"
#include "app/session/frame_driver.h"
#include "app/session/startup.h"
#include "assets/run_digest.h"
#include "services/scene_names.h"

namespace app {
namespace {

constexpr int kFrames = 40 * 60;

// A seeded race flown by the autopilot, as the simulator flies one.
class AutopilotRace {
 public:
  explicit AutopilotRace(uint64_t seed)
      : runtime_(CreateRuntime(Options(seed), Face::Headless, engine::SettingsStore::InMemory())),
        driver_(*runtime_) {
    EXPECT_TRUE(LoadFirstScene(*runtime_, Options(seed)));
  }

  void Frame() { driver_.Step(1.0f / 60, &pilot_); }
  uint64_t Digest() {
    const engine::Context::Scope current(runtime_->context());
    return game::RunDigest();
  }

 private:
  static AppOptions Options(uint64_t seed) {
    AppOptions options;
    options.headless = true;
    options.seed = seed;
    options.scene = game::kRaceScene;
    options.autopilot = true;
    return options;
  }

  std::unique_ptr<engine::Runtime> runtime_;
  FrameDriver driver_;
  Autopilot pilot_;
};

uint64_t FlownAlone(uint64_t seed) {
  AutopilotRace race(seed);
  for (int frame = 0; frame < kFrames; ++frame) race.Frame();
  return race.Digest();
}

void TakingTurns(std::vector<std::unique_ptr<AutopilotRace>>& races) {
  for (int frame = 0; frame < kFrames; ++frame)
    for (const auto& race : races) race->Frame();
}

void OnThreadsOfTheirOwn(std::vector<std::unique_ptr<AutopilotRace>>& races) {
  std::vector<std::thread> threads;
  for (const auto& race : races)
    threads.emplace_back([&race] {
      for (int frame = 0; frame < kFrames; ++frame) race->Frame();
    });
  for (std::thread& thread : threads) thread.join();
}

struct SideBySideCase {
  const char* name;
  void (*fly)(std::vector<std::unique_ptr<AutopilotRace>>& races);
  // Made on the thread that flies them, else on the test's.
  bool madeWhereFlown;
};
void PrintTo(const SideBySideCase& c, std::ostream* os) {
  *os << c.name;
}

class SideBySideRuntimesTest : public ::testing::TestWithParam<SideBySideCase> {};

TEST_P(SideBySideRuntimesTest, EachRaceEndsAsItWouldAlone) {
  const std::vector<uint64_t> seeds = {21, 22};
  std::vector<uint64_t> alone;
  for (const uint64_t seed : seeds) alone.push_back(FlownAlone(seed));
  ASSERT_NE(alone[0], alone[1]) << "the seeds bring different races, so a mix-up would show";

  std::vector<uint64_t> together(seeds.size());
  if (GetParam().madeWhereFlown) {
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seeds.size(); ++i)
      threads.emplace_back([&, i] { together[i] = FlownAlone(seeds[i]); });
    for (std::thread& thread : threads) thread.join();
  } else {
    std::vector<std::unique_ptr<AutopilotRace>> races;
    for (const uint64_t seed : seeds) races.push_back(std::make_unique<AutopilotRace>(seed));
    GetParam().fly(races);
    for (size_t i = 0; i < seeds.size(); ++i) together[i] = races[i]->Digest();
  }
  EXPECT_EQ(together, alone);
}

INSTANTIATE_TEST_SUITE_P(Runtimes, SideBySideRuntimesTest,
                         ::testing::Values(SideBySideCase{"OneThreadFrameByFrame", TakingTurns, false},
                                           SideBySideCase{"MadeOnOneThreadFlownOnTwo", OnThreadsOfTheirOwn,
                                                          false},
                                           SideBySideCase{"MadeAndFlownOnTwoThreads", nullptr, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
