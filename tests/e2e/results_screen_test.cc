#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<json> Session(const std::string& name, const std::vector<json>& requests) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("jetlane-results-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string input;
  for (const json& request : requests) input += request.dump() + "\n";
  const auto run = testing_support::RunProgram({JETLANE_BINARY, "--headless", "--automation", "--scene",
                                                "Game", "--seed", "5", "--data-dir", dir.string()},
                                               input);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::vector<json> answers;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '{') answers.push_back(json::parse(line, nullptr, false));
  return answers;
}

// A career run left alone above the road blocks runs out of time, comes to rest and brings up the
// results screen, which banks the run's money; restarting leaves for a fresh race.
TEST(ResultsScreenTest, AnEndedRunIsPricedBankedAndRestarted) {
  const std::vector<json> answers =
      Session("restart", {
                             {{"cmd", "settings.set"}, {"key", "mod"}, {"int", 0}},
                             {{"cmd", "load"}, {"scene", "Game"}},
                             {{"cmd", "joystick"}, {"x", 0}, {"y", 1}},
                             {{"cmd", "step"}, {"frames", 20}},
                             {{"cmd", "joystick"}, {"x", 0}, {"y", 0}},
                             {{"cmd", "step"}, {"frames", 3600}},
                             {{"cmd", "state"}},
                             {{"cmd", "find"}, {"path", "FinishCanvas/Panel/totalMoneyText"}},
                             {{"cmd", "settings.get"}, {"key", "money"}},
                             {{"cmd", "tap"}, {"path", "FinishCanvas/Restart"}},
                             {{"cmd", "step"}, {"frames", 150}},
                             {{"cmd", "find"}, {"path", "FinishCanvas"}},
                             {{"cmd", "state"}},
                             {{"cmd", "quit"}},
                         });
  ASSERT_EQ(answers.size(), 14u);
  for (const json& answer : {answers[6], answers[7], answers[8], answers[9], answers[12]})
    ASSERT_EQ(answer["ok"], true) << answer.dump();
  EXPECT_EQ(answers[6]["craft"]["isTimeUp"], true);
  EXPECT_EQ(answers[6]["craft"]["isZeroSpeed"], true);
  const std::string total = answers[7]["text"];
  EXPECT_EQ(answers[8]["int"], std::stoi(total)) << "the run's money is banked before any button";
  EXPECT_EQ(answers[11]["ok"], false) << "the restarted race has no results screen";
  EXPECT_EQ(answers[12]["craft"]["isFinal"], false);
  EXPECT_EQ(answers[12]["craft"]["speed"], 10);
}

// The way on to the garage needs the menu scene; until it exists the miss is logged and the player
// can still restart.
TEST(ResultsScreenTest, ContinueWithoutAMenuSceneIsLoggedAndTheScreenStays) {
  const std::vector<json> answers =
      Session("continue", {
                              {{"cmd", "settings.set"}, {"key", "mod"}, {"int", 0}},
                              {{"cmd", "load"}, {"scene", "Game"}},
                              {{"cmd", "joystick"}, {"x", 0}, {"y", 1}},
                              {{"cmd", "step"}, {"frames", 20}},
                              {{"cmd", "joystick"}, {"x", 0}, {"y", 0}},
                              {{"cmd", "step"}, {"frames", 3600}},
                              {{"cmd", "log"}},
                              {{"cmd", "tap"}, {"path", "FinishCanvas/Forward"}},
                              {{"cmd", "step"}, {"frames", 150}},
                              {{"cmd", "log"}},
                              {{"cmd", "find"}, {"path", "FinishCanvas/loadingScreen"}},
                              {{"cmd", "quit"}},
                          });
  ASSERT_EQ(answers.size(), 12u);
  std::vector<std::string> errors;
  for (const json& line : answers[9]["lines"])
    if (line["level"] == "error") errors.push_back(line["text"]);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("MainMenu"));
  EXPECT_EQ(answers[10]["found"], true);
  EXPECT_EQ(answers[10]["active"], false) << "the loading screen goes again, so the player may choose";
}

}  // namespace
