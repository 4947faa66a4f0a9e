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

constexpr int kSampleFrames = 30;
constexpr int kSamples = 150;

struct Sample {
  int frame;
  json craft;
  json run;
  bool timeIsUpShown;
  bool crackShown;
};

// A fresh career run with nothing saved but the mode, sampled every half second for 75 s; the
// untouched mission gives 50.6 s and a craft at rest speed needs under 2 s to stop. `climb` first
// lifts the craft above the road blocks and below the gantry beams, where nothing can reach it.
std::vector<Sample> FlyCareerRun(const std::string& name, bool climb) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("jetlane-career-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);

  std::vector<json> requests = {
      {{"cmd", "settings.set"}, {"key", "mod"}, {"int", 0}},
      {{"cmd", "load"}, {"scene", "Game"}},
  };
  if (climb) {
    requests.push_back({{"cmd", "joystick"}, {"x", 0}, {"y", 1}});
    requests.push_back({{"cmd", "step"}, {"frames", 20}});
    requests.push_back({{"cmd", "joystick"}, {"x", 0}, {"y", 0}});
  }
  const size_t firstSample = requests.size();
  for (int sample = 0; sample < kSamples; ++sample) {
    requests.push_back({{"cmd", "step"}, {"frames", kSampleFrames}});
    requests.push_back({{"cmd", "state"}});
    requests.push_back({{"cmd", "find"}, {"path", "GameCanvas/timeIsUp"}});
    requests.push_back({{"cmd", "find"}, {"path", "GameCanvas/crack"}});
  }
  requests.push_back({{"cmd", "log"}});
  requests.push_back({{"cmd", "quit"}});
  std::string input;
  for (const json& request : requests) input += request.dump() + "\n";

  const auto program = testing_support::RunProgram({JETLANE_BINARY, "--headless", "--automation", "--scene",
                                                    "Game", "--seed", "5", "--data-dir", dir.string()},
                                                   input);
  std::vector<Sample> samples;
  EXPECT_EQ(program.exitCode, 0) << program.output.substr(0, 4000);
  const auto answers = testing_support::ParseAnswers(program.output);
  EXPECT_EQ(answers.size(), requests.size()) << program.output.substr(0, 4000);
  if (answers.size() != requests.size()) return samples;
  for (size_t i = 0; i < answers.size(); ++i)
    EXPECT_EQ(answers[i].value("ok", false), true) << requests[i].dump() << " -> " << answers[i].dump();
  EXPECT_EQ(answers[1]["name"], "Game");
  for (const json& line : answers[answers.size() - 2]["lines"])
    EXPECT_NE(line["level"], "error") << line["text"];

  for (int i = 0; i < kSamples; ++i) {
    const size_t at = firstSample + 4 * static_cast<size_t>(i);
    samples.push_back({answers[at]["frame"], answers[at + 1]["craft"], answers[at + 1]["run"],
                       answers[at + 2]["active"], answers[at + 3]["active"]});
  }
  return samples;
}

struct Ending {
  bool crashed;
  bool timeUp;
};

// Checks the run's course at zero throttle: a career run of level 1 until the run ends, then the
// ending's overlay, a frozen countdown, and a craft that comes to rest and stays there.
Ending CheckRunEndsAndComesToRest(const std::vector<Sample>& samples) {
  if (samples.empty()) return {};
  EXPECT_EQ(samples.front().run["mod"], 0);
  EXPECT_TRUE(samples.front().run["isGorevTime"].get<bool>());
  EXPECT_EQ(samples.front().run["oynananLevel"], 1);

  size_t ended = 0;
  while (ended < samples.size() && !samples[ended].craft["isFinal"].get<bool>()) ++ended;
  if (ended == samples.size()) {
    ADD_FAILURE() << "the run never ended";
    return {};
  }
  const Sample& end = samples[ended];
  const Ending ending{end.craft["isCrash"], end.craft["isTimeUp"]};
  EXPECT_NE(ending.crashed, ending.timeUp)
      << "frame " << end.frame << ": one ending, on time or on an obstacle";
  EXPECT_FALSE(end.craft["isFinish"].get<bool>());
  EXPECT_FALSE(end.craft["isUnFinish"].get<bool>());
  if (ending.timeUp) {
    EXPECT_LT(end.run["kalanTime"].get<float>(), 0);
  }

  bool atRest = false;
  for (size_t i = 0; i < samples.size(); ++i) {
    const Sample& s = samples[i];
    const std::string at = "frame " + std::to_string(s.frame) + ": ";
    const bool resting = s.craft["isZeroSpeed"];
    if (i < ended) {
      EXPECT_FALSE(resting) << at;
      EXPECT_FALSE(s.timeIsUpShown || s.crackShown) << at;
      continue;
    }
    EXPECT_EQ(s.timeIsUpShown, ending.timeUp) << at;
    EXPECT_EQ(s.crackShown, ending.crashed) << at;
    EXPECT_EQ(s.run["kalanTime"], end.run["kalanTime"]) << at << "the countdown stands where it ended";
    // Once at rest the craft stays there: the results were asked for once and never again.
    if (atRest) {
      EXPECT_TRUE(resting) << at;
    }
    if (resting) {
      EXPECT_EQ(s.craft["speed"].get<float>(), 0) << at;
    }
    atRest = atRest || resting;
  }
  EXPECT_TRUE(atRest) << "the craft never came to rest";
  return ending;
}

// Left alone at its spawn height the craft may meet a road block before the time runs out.
TEST(CareerRunTest, ARunLeftAloneEndsOnTimeOrOnAnObstacleAndComesToRest) {
  CheckRunEndsAndComesToRest(FlyCareerRun("hands-off", false));
}

TEST(CareerRunTest, ARunOutOfReachOfEverythingRunsOutOfTime) {
  const Ending ending = CheckRunEndsAndComesToRest(FlyCareerRun("out-of-reach", true));
  EXPECT_TRUE(ending.timeUp);
}

}  // namespace
