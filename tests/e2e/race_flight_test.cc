#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/automation_session.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kChunkFrames = 120;
constexpr int kChunks = 60;  // two minutes at 60 frames a second

// Two minutes of two-way traffic at full throttle on the first aircraft, flown by the automation
// driver as a script: every chunk of frames is followed by a state request, read back afterwards.
TEST(RaceFlightTest, TwoMinutesOfTwoWayTrafficKeepTheRoadFullAndTheTrafficWithinItsLimit) {
  const fs::path dir = fs::path(::testing::TempDir()) / "jetlane-race-flight";
  fs::remove_all(dir);
  fs::create_directories(dir);

  std::vector<json> requests = {
      {{"cmd", "settings.set"}, {"key", "mod"}, {"int", 2}},
      {{"cmd", "load"}, {"scene", "Game"}},
      // Climb from the spawn height to about 0, above the road blocks and below the gantry beams; a
      // released stick then holds the height.
      {{"cmd", "joystick"}, {"x", 0}, {"y", 1}},
      {{"cmd", "step"}, {"frames", 20}},
      {{"cmd", "joystick"}, {"x", 0}, {"y", 0}},
      {{"cmd", "slider"}, {"path", "controlCanvas/throttleSlider"}, {"value", 1}},
  };
  const size_t firstChunk = requests.size();
  for (int chunk = 0; chunk < kChunks; ++chunk) {
    requests.push_back({{"cmd", "step"}, {"frames", kChunkFrames}});
    requests.push_back({{"cmd", "state"}});
  }
  requests.push_back({{"cmd", "quit"}});
  std::string input;
  for (const json& request : requests) input += request.dump() + "\n";

  const auto run = testing_support::RunProgram({JETLANE_BINARY, "--headless", "--automation", "--scene",
                                                "Game", "--seed", "11", "--data-dir", dir.string()},
                                               input);
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  const auto answers = testing_support::ParseAnswers(run.output);
  ASSERT_EQ(answers.size(), requests.size()) << run.output.substr(0, 4000);
  for (size_t i = 0; i < answers.size(); ++i)
    ASSERT_EQ(answers[i].value("ok", false), true) << requests[i].dump() << " -> " << answers[i].dump();
  ASSERT_EQ(answers[1]["name"], "Game");

  float lastDistance = -1;
  for (int chunk = 0; chunk < kChunks; ++chunk) {
    const json& state = answers[firstChunk + 2 * chunk + 1];
    const std::string at = "after " + std::to_string((chunk + 1) * kChunkFrames) + " frames: ";
    ASSERT_EQ(state["run"]["mod"], 2) << at;
    ASSERT_FALSE(state["craft"]["isFinal"].get<bool>()) << at << "the craft flew into something";
    EXPECT_EQ(state["activeTiles"], 7) << at;
    const int zorluk = state["run"]["zorluk"];
    EXPECT_LE(state["enemyCount"].get<int>(), zorluk + 5) << at;
    EXPECT_GE(state["enemyCount"].get<int>(), 0) << at;
    const float distance = state["run"]["distance"];
    EXPECT_GT(distance, lastDistance) << at << "the road keeps coming";
    lastDistance = distance;
    if (chunk >= 10) {
      EXPECT_NEAR(state["craft"]["speed"].get<float>(), 57, 0.1f)
          << at << "full throttle settles at top speed";
    }
  }
  // 0.7 x 57 units a second for most of two minutes.
  EXPECT_GT(lastDistance, 4.5f);
}

}  // namespace
