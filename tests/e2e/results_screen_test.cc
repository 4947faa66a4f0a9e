/*
 * Flies a career run to its end through the automation driver and checks what the results screen
 * shows, banks and leads to. The helper plays the shared opening, appends the requests of the test
 * and hands back only their answers, so index 0 in a test is its own first request. Both tests
 * leave the screen by a button and then step 150 frames before looking at the scene that follows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/automation_session.h"

namespace {

using nlohmann::json;

// A career run left alone above the road blocks runs out of time and comes to rest, which brings up
// the results screen; the answers to `after` follow.
std::vector<json> AfterAnEndedCareerRun(const std::string& name, std::vector<json> after) {
  std::vector<json> requests = {
      {{"cmd", "settings.set"}, {"key", "mod"}, {"int", 0}},
      {{"cmd", "load"}, {"scene", "Game"}},
      {{"cmd", "joystick"}, {"x", 0}, {"y", 1}},
      {{"cmd", "step"}, {"frames", 20}},
      {{"cmd", "joystick"}, {"x", 0}, {"y", 0}},
      {{"cmd", "step"}, {"frames", 3600}},
  };
  const size_t first = requests.size();
  requests.insert(requests.end(), after.begin(), after.end());
  requests.push_back({{"cmd", "quit"}});
  // Opened on the menu, as a player opens the game.
  const auto run = testing_support::RunAutomation("results-" + name, requests, {"--seed", "5"});
  // These are EXPECT because ASSERT can't be used in a function that returns a value. A wrong
  // count returns an empty list instead, which the size check in the calling test turns into a
  // fatal failure.
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_EQ(run.answers.size(), requests.size()) << run.output.substr(0, 4000);
  if (run.answers.size() != requests.size()) return {};
  // The slice skips the six opening answers and the one to quit: with seven requests in `after`
  // there are 14 answers, and those at 6 to 12 come back.
  return {run.answers.begin() + static_cast<long>(first), run.answers.end() - 1};
}

TEST(ResultsScreenTest, AnEndedRunIsPricedBankedAndRestarted) {
  const std::vector<json> answers =
      AfterAnEndedCareerRun("restart", {
                                           {{"cmd", "state"}},
                                           {{"cmd", "find"}, {"path", "FinishCanvas/Panel/totalMoneyText"}},
                                           {{"cmd", "settings.get"}, {"key", "money"}},
                                           {{"cmd", "tap"}, {"path", "FinishCanvas/Restart"}},
                                           {{"cmd", "step"}, {"frames", 150}},
                                           {{"cmd", "find"}, {"path", "FinishCanvas"}},
                                           {{"cmd", "state"}},
                                       });
  ASSERT_EQ(answers.size(), 7u);
  // Index 5 is left out because its find has to fail once the race has restarted.
  for (size_t i : {0u, 1u, 2u, 3u, 6u}) ASSERT_EQ(answers[i]["ok"], true) << answers[i].dump();
  EXPECT_EQ(answers[0]["craft"]["isTimeUp"], true);
  EXPECT_EQ(answers[0]["craft"]["isZeroSpeed"], true);
  // The balance is read before Restart is tapped, so the button can't be what banked it.
  EXPECT_EQ(answers[2]["int"], std::stoi(answers[1]["text"].get<std::string>()))
      << "the run's money is banked before any button";
  EXPECT_EQ(answers[5]["ok"], false) << "the restarted race has no results screen";
  EXPECT_EQ(answers[6]["craft"]["isFinal"], false);
  // The old run had come to rest, so a speed of 10 can only belong to a new one.
  EXPECT_EQ(answers[6]["craft"]["speed"], 10);
}

// Continue leads back to the menu, which opens on the garage and asks for its banner again.
TEST(ResultsScreenTest, ContinueOpensTheMenuOnTheGarageWithTheBanner) {
  const std::vector<json> answers =
      AfterAnEndedCareerRun("continue", {
                                            {{"cmd", "tap"}, {"path", "FinishCanvas/Forward"}},
                                            {{"cmd", "step"}, {"frames", 150}},
                                            {{"cmd", "state"}},
                                            {{"cmd", "ads"}},
                                        });
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[2]["scene"], "MainMenu");
  EXPECT_EQ(answers[2]["menu"]["screen"], "arabaEkran");
  EXPECT_EQ(answers[2]["menu"]["isOyundan"], true);
  EXPECT_EQ(answers[3]["banner"], true);
}

}  // namespace
