/*
 * Sends the real program four requests in one batch, the third of them unknown, and checks the
 * answers by position, so a refused request must still get an answer of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "e2e/automation_session.h"

namespace {

using nlohmann::json;

TEST(AutomationTest, AnswersEveryRequestLineAndKeepsServingAfterABadOne) {
  const auto run = testing_support::RunProgram(
      {JETLANE_BINARY, "--headless", "--automation", "--data-dir",
       ::testing::TempDir() + "/jetlane-automation"},
      "{\"cmd\":\"scene\"}\n{\"cmd\":\"step\",\"frames\":3}\n{\"cmd\":\"bogus\"}\n{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto answers = testing_support::ParseAnswers(run.output);
  // Asserted before the indexing below, which would read past the vector if an answer were
  // missing.
  ASSERT_EQ(answers.size(), 4u) << run.output;
  EXPECT_EQ(answers[0]["ok"], true);
  EXPECT_EQ(answers[1]["frame"], 3);
  EXPECT_EQ(answers[2]["ok"], false);
  EXPECT_THAT(answers[2]["error"].get<std::string>(), ::testing::HasSubstr("bogus"));
  EXPECT_EQ(answers[3]["ok"], true);
}

}  // namespace
