// The ghost of the best run as a player meets it: --ghost and --no-ghost saved for the next launches,
// and in a two-way run the driver's state shows the ghost flying once a best run is kept.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "e2e/automation_session.h"

namespace {

using nlohmann::json;

// A two-way run flown low into the traffic until the craft is wrecked, then on to the garage: kept as
// the mode's first best.
const std::vector<json> kBestRun = testing_support::Then(
    testing_support::TwoWayRunUnderWay(), {
                                              {{"cmd", "step"}, {"frames", 1200}},
                                              {{"cmd", "tap"}, {"path", "FinishCanvas/Forward"}},
                                              {{"cmd", "step"}, {"frames", 200}},
                                              {{"cmd", "quit"}},
                                          });

// A two-way run started and flown for a second; the answers to the setting, then to the state.
const std::vector<json> kNextRun = {
    {{"cmd", "settings.get"}, {"key", "ghost"}},
    {{"cmd", "load"}, {"scene", "Game"}},
    {{"cmd", "step"}, {"frames", 60}},
    {{"cmd", "state"}},
    {{"cmd", "quit"}},
};

TEST(GhostTest, TheFlagIsSavedAndTheBestRunFliesBesideTheNextOne) {
  const auto dir = testing_support::SessionFolder("ghost");
  std::filesystem::remove_all(dir);
  const auto best = testing_support::ContinueAutomation(dir, kBestRun, {"--seed", "5"});
  ASSERT_EQ(best.exitCode, 0) << best.output.substr(0, 4000);
  ASSERT_TRUE(std::filesystem::exists(dir / "replays" / "best2.jlr")) << best.output.substr(0, 4000);

  const auto on = testing_support::ContinueAutomation(dir, kNextRun, {"--seed", "6", "--ghost"});
  ASSERT_EQ(on.answers.size(), kNextRun.size()) << on.output.substr(0, 4000);
  EXPECT_EQ(on.answers[0]["int"], 1);
  const json ghost = on.answers[3]["ghost"];
  EXPECT_EQ(ghost["running"], true) << ghost.dump();
  EXPECT_EQ(ghost["frame"], 60) << "one frame of the best run for each of the run's";
  EXPECT_EQ(ghost["shown"], 1.0f) << ghost.dump();
  EXPECT_EQ(ghost["position"].size(), 3u) << ghost.dump();

  // Saved: the next launch flies it without the flag, until --no-ghost.
  const auto again = testing_support::ContinueAutomation(dir, kNextRun, {"--seed", "6"});
  ASSERT_EQ(again.answers.size(), kNextRun.size()) << again.output.substr(0, 4000);
  EXPECT_EQ(again.answers[3]["ghost"]["running"], true);
  const auto off = testing_support::ContinueAutomation(dir, kNextRun, {"--seed", "6", "--no-ghost"});
  ASSERT_EQ(off.answers.size(), kNextRun.size()) << off.output.substr(0, 4000);
  EXPECT_EQ(off.answers[0]["int"], 0);
  EXPECT_EQ(off.answers[3]["ghost"]["running"], false);
}

}  // namespace
