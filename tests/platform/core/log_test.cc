/*
 * Numbers log lines until the capture first drops some, then checks which survive and that taking
 * them empties it. The capture is reached through static calls and outlives a test, so the fixture
 * clears it on both sides. Its sink discards the output.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink([](LogLevel, std::string_view) {});
    Log::ClearCaptured();
  }
  void TearDown() override {
    Log::ClearCaptured();
    Log::SetSink(nullptr);
  }
};

// A game left logging every frame keeps the latest lines, oldest first, with their full text; long
// lines and short ones share the capture alike.
TEST_F(LogTest, AFullCaptureDropsItsOlderHalfAndKeepsTheRestInOrder) {
  const std::string longTail(300, 'x');
  int written = 0;
  // Each pass adds one line, so size and count agree until a write makes the capture drop lines,
  // which ends the loop.
  while (Log::Captured().size() == static_cast<size_t>(written)) {
    Log::Info("line " + std::to_string(written) + (written % 7 == 0 ? longTail : ""));
    ++written;
  }
  const auto lines = Log::Captured();
  const size_t dropped = static_cast<size_t>(written) - lines.size();
  ASSERT_GT(lines.size(), 1000u) << "the capture holds a few thousand lines";
  for (size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(dropped + i);
    EXPECT_EQ(lines[i].text, "line " + std::to_string(number) + (number % 7 == 0 ? longTail : ""));
  }
  Log::Error("after");
  EXPECT_EQ(Log::Captured().back().text, "after");
  EXPECT_EQ(Log::Captured().back().level, LogLevel::Error);

  const std::vector<LogLine> taken = Log::TakeCaptured();
  EXPECT_EQ(taken.size(), lines.size() + 1);
  EXPECT_TRUE(Log::Captured().empty()) << "taking empties the capture";
  Log::Info("again");
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].text, "again");
}

}  // namespace
}  // namespace engine
