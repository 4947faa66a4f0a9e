/*
 * Runs the real program with different command lines and checks what can be seen from outside:
 * exit code, terminal text and the settings database. Tests of plain options call RunProgram
 * directly, while those that must look into a running session go through RunAutomation. The output
 * of such a session is read two ways: MenuCaptionsIn takes captions from the driver's answers, and
 * TerminalLinesWith takes the log lines between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/automation_session.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

TEST(HeadlessRunTest, RunsFramesAndLeavesASoundSettingsDatabase) {
  const fs::path dir = fs::path(::testing::TempDir()) / "jetlane-headless-run";
  // A settings.db left by an earlier run would let the existence check pass without this run
  // writing one.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const auto run = testing_support::RunProgram(
      {JETLANE_BINARY, "--headless", "--frames", "600", "--seed", "3", "--data-dir", dir.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(fs::exists(dir / "settings.db"));

  sqlite3* db = nullptr;
  // Read-only also means sqlite will not create a missing file, so a fresh empty database cannot
  // pass for the program's.
  ASSERT_EQ(sqlite3_open_v2((dir / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "pragma integrity_check", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  // A sound database gives one row holding ok and a damaged one gives rows of problems, so the
  // first row decides.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  // The text just compared belongs to the statement and is gone after this, and sqlite refuses to
  // close a database that still has an open statement.
  sqlite3_finalize(check);
  sqlite3_close(db);
}

// With no folder named, progress goes where SDL keeps an application's own files: under the desktop's
// data home here, the app-private storage on a phone.
TEST(HeadlessRunTest, WithoutADataFolderProgressIsKeptInSdlsPreferencePath) {
  const fs::path home = fs::path(::testing::TempDir()) / "jetlane-data-home";
  fs::remove_all(home);
  fs::create_directories(home);
  // env sets the variable for the child only, so the test process keeps its own data home.
  const auto run = testing_support::RunProgram(
      {"/usr/bin/env", "XDG_DATA_HOME=" + home.string(), JETLANE_BINARY, "--headless", "--frames", "5"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(home / "Jetlane" / "jetlane" / "settings.db"));
  fs::remove_all(home);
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

  // For a value that is not a number the message has to name the option, where for an unknown
  // scene it has to name the value.
  const auto badFrames = testing_support::RunProgram({JETLANE_BINARY, "--headless", "--frames", "many"});
  EXPECT_NE(badFrames.exitCode, 0);
  EXPECT_THAT(badFrames.output, ::testing::HasSubstr("--frames"));
}

TEST(HeadlessRunTest, VersionNamesTheGameAndItsVersion) {
  const auto run = testing_support::RunProgram({JETLANE_BINARY, "--version"});
  EXPECT_EQ(run.exitCode, 0);
  // The pattern must match the whole output, so a stray log line before or after the version fails
  // it too.
  EXPECT_THAT(run.output, ::testing::MatchesRegex("jetlane [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// The program's own lines on the terminal that hold the word, leaving out the driver's answers.
std::vector<std::string> TerminalLinesWith(const std::string& output, const std::string& word) {
  std::vector<std::string> found;
  std::istringstream lines(output);
  // The answer to a log request quotes log lines, so without leaving answers out a word could be
  // found that the terminal never showed.
  for (std::string line; std::getline(lines, line);)
    if (!line.starts_with('{') && line.find(word) != std::string::npos) found.push_back(line);
  return found;
}

// The quit dialog's yes button is one of the labels the menu's table writes; the main screen's tagline
// is one of the scene's own texts.
struct MenuCaptions {
  std::string quitYes;
  std::string tagline;
  bool operator==(const MenuCaptions&) const = default;
};

// Answer 0 belongs to the step, 1 to the yes button and 2 to the tagline. A wrong number of
// answers, or one without a text, gives empty captions. The language is part of the session name,
// so each language starts from its own cleared folder. The raw output is handed back only when a
// pointer is given.
MenuCaptions MenuCaptionsIn(const std::string& lang, std::string* output = nullptr) {
  const auto run = testing_support::RunAutomation("lang-" + lang,
                                                  {{{"cmd", "step"}, {"frames", 2}},
                                                   {{"cmd", "find"}, {"name", "exitYes"}},
                                                   {{"cmd", "find"}, {"name", "Tagline"}}},
                                                  {"--lang", lang});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  if (output) *output = run.output;
  if (run.answers.size() != 3) return {};
  return {run.answers[1].value("text", ""), run.answers[2].value("text", "")};
}

TEST(HeadlessRunTest, ALanguageWithoutTextsPlaysWithTheScenesOwnAndSaysSoOnce) {
  const MenuCaptions english = MenuCaptionsIn("en");
  // Two failed lookups would both be empty and compare equal, so the English captions must hold
  // text before they serve as the reference.
  ASSERT_FALSE(english.quitYes.empty());
  ASSERT_FALSE(english.tagline.empty());
  const MenuCaptions turkish = MenuCaptionsIn("tr");
  EXPECT_NE(turkish.quitYes, english.quitYes) << "a language the game has texts in shows them";
  EXPECT_NE(turkish.tagline, english.tagline) << "in the scene's own texts too";

  std::string output;
  EXPECT_EQ(MenuCaptionsIn("it", &output), english);
  // This counts all terminal lines with the word, so a second warning about anything else fails
  // the test as well.
  const std::vector<std::string> warnings = TerminalLinesWith(output, "warning");
  ASSERT_EQ(warnings.size(), 1u) << output;
  EXPECT_THAT(warnings[0], ::testing::HasSubstr("\"it\""));
  EXPECT_THAT(warnings[0], ::testing::HasSubstr("en, tr, es, pt, id, de, fr"));
}

TEST(HeadlessRunTest, AnythingButALanguageCodeIsRefusedClearly) {
  // The codes go wrong in different ways: characters that are not letters, a whole word, a region
  // of three letters, and a relative path.
  for (const char* code : {"12!", "english", "pt-BRA", "../tr"}) {
    const auto run =
        testing_support::RunProgram({JETLANE_BINARY, "--headless", "--frames", "1", "--lang", code});
    EXPECT_NE(run.exitCode, 0) << code;
    EXPECT_THAT(run.output, ::testing::HasSubstr(std::string("\"") + code + "\" is not a language code"))
        << code;
  }
}

// The craft starts slow, and the chase camera notes every frame that it is not flying at speed.
TEST(HeadlessRunTest, TheTerminalGetsInfoLinesOnlyWhenVerboseAndTheDriverAlways) {
  struct Case {
    bool verbose;
    bool infoOnTerminal;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    std::vector<std::string> arguments = {"--scene", "Game", "--seed", "5"};
    if (c.verbose) arguments.push_back("--verbose");
    // Both cases share one session name, which works because RunAutomation clears the folder
    // before each.
    const auto run = testing_support::RunAutomation(
        "verbose", {{{"cmd", "step"}, {"frames", 30}}, {{"cmd", "log"}}}, arguments);
    // No quit request was sent, so running out of input has to end the session with exit code 0.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.answers.size(), 2u) << run.output;
    const std::string slowLine = "Gazlam";
    // Emptiness is compared with the negated expectation: the quiet case needs empty() to be true,
    // the verbose case needs it false.
    EXPECT_EQ(TerminalLinesWith(run.output, "INFO").empty(), !c.infoOnTerminal) << run.output.substr(0, 2000);
    EXPECT_EQ(TerminalLinesWith(run.output, slowLine).empty(), !c.infoOnTerminal) << "verbose " << c.verbose;
    EXPECT_THAT(run.answers[1]["lines"].dump(), ::testing::HasSubstr(slowLine))
        << "the driver sees every line";
  }
}

}  // namespace
