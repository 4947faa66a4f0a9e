#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/process.h"

namespace {

namespace fs = std::filesystem;

TEST(HeadlessRunTest, RunsFramesAndLeavesASoundSettingsDatabase) {
  const fs::path dir = fs::path(::testing::TempDir()) / "jetlane-headless-run";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const auto run = testing_support::RunProgram(
      {JETLANE_BINARY, "--headless", "--frames", "600", "--seed", "3", "--data-dir", dir.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(fs::exists(dir / "settings.db"));

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((dir / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "pragma integrity_check", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);
}

TEST(HeadlessRunTest, HelpDescribesEveryOptionAndBadInputFailsClearly) {
  const auto help = testing_support::RunProgram({JETLANE_BINARY, "--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--headless", "--frames", "--scene", "--seed", "--dt", "--data-dir"})
    EXPECT_THAT(help.output, ::testing::HasSubstr(option));

  const auto badScene =
      testing_support::RunProgram({JETLANE_BINARY, "--headless", "--frames", "1", "--scene", "Nowhere"});
  EXPECT_NE(badScene.exitCode, 0);
  EXPECT_THAT(badScene.output, ::testing::HasSubstr("Nowhere"));

  const auto badFrames = testing_support::RunProgram({JETLANE_BINARY, "--headless", "--frames", "many"});
  EXPECT_NE(badFrames.exitCode, 0);
  EXPECT_THAT(badFrames.output, ::testing::HasSubstr("--frames"));
}

}  // namespace
