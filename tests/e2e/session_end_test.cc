// Sessions ended from outside: a signal from a terminal or a service manager, and the display going
// away under the window. Each ends as a quit does: progress committed, the recording written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/settings/settings_store.h"
#include "support/process.h"
#include "support/virtual_display.h"

namespace {

namespace fs = std::filesystem;

// $1 the folder, $2 the program, $3 the signal; prints the program's exit code last.
constexpr const char* kSignalled = R"(
set -e
mkfifo "$1/in"
"$2" --headless --automation --scene Game --seed 5 --data-dir "$1/data" --record "$1/session.jlr" <"$1/in" >"$1/out" 2>&1 &
pid=$!
exec 3>"$1/in"
printf '%s\n' '{"cmd":"settings.set","key":"money","int":777}' '{"cmd":"step","frames":30}' >&3
tries=0
until grep -q '"frame"' "$1/out" || [ $((tries += 1)) -gt 400 ]; do sleep 0.05; done
kill -s "$3" "$pid"
code=0
wait "$pid" || code=$?
exec 3>&-
echo "exit $code"
)";

// $1 the folder, $2 the program, $3 the display server's process.
constexpr const char* kDisplayLost = R"(
"$2" --scene Game --seed 5 --data-dir "$1/data" --record "$1/session.jlr" >"$1/out" 2>&1 &
pid=$!
tries=0
until [ -e "$1/data/settings.db" ] || [ $((tries += 1)) -gt 400 ]; do sleep 0.05; done
sleep 1
kill "$3"
code=0
wait "$pid" || code=$?
echo "exit $code"
)";

class SessionEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) /
           ("jetlane-session-end-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The recording plays back to its end on a scratch store, so it was written whole.
  void ExpectAWholeRecording() {
    ASSERT_TRUE(fs::exists(dir_ / "session.jlr"));
    const auto played = testing_support::RunProgram(
        {JETLANE_BINARY, "--headless", "--replay", (dir_ / "session.jlr").string()});
    EXPECT_EQ(played.exitCode, 0) << played.output;
  }

  fs::path dir_;
};

TEST_F(SessionEndTest, ASignalEndsTheSessionWithItsProgressAndRecording) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const auto run = testing_support::RunProgram({"/bin/sh", "-c", kSignalled, "sh", dir_.string(),
                                                  JETLANE_BINARY, signal == SIGTERM ? "TERM" : "INT"});
    EXPECT_THAT(run.output, ::testing::HasSubstr("exit " + std::to_string(128 + signal)));
    ExpectAWholeRecording();
    EXPECT_EQ(engine::SettingsStore::OpenDirectory(dir_ / "data")->GetInt("money", -1), 777);
  }
}

TEST_F(SessionEndTest, TheDisplayGoingAwayEndsTheWindowWithItsRecording) {
  testing_support::VirtualDisplay display;
  if (const auto whyNot = display.StartForWindowTests()) GTEST_SKIP() << *whyNot;
  const auto run = testing_support::RunProgram(
      {"/bin/sh", "-c", kDisplayLost, "sh", dir_.string(), JETLANE_BINARY, std::to_string(display.pid())});
  EXPECT_THAT(run.output, ::testing::HasSubstr("exit 1"));
  ExpectAWholeRecording();
}

}  // namespace
