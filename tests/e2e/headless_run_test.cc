/*
 * Runs the real program as a child process and judges it by its exit code, its output and what it
 * leaves on disk. Plain command lines go through RunProgram; the language and verbosity tests go
 * through RunAutomation, which also hands back the driver's JSON answers in the order of the
 * requests. Tests that make a folder here clear it first, so leftovers of an earlier run cannot
 * satisfy a check. Driver answers and the program's own lines share one output, and
 * TerminalLinesWith tells them apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/automation_session.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

TEST(HeadlessRunTest, RunsFramesAndLeavesASoundSettingsDatabase) {
  const fs::path dir = fs::path(::testing::TempDir()) / "jetlane-headless-run";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const auto run = testing_support::RunProgram(
      {JETLANE_BINARY, "--headless", "--frames", "600", "--seed", "3", "--data-dir", dir.string()});
  // Nothing below means anything after a failed run, so this stops the test; by now the program
  // has ended and no longer holds the database.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(fs::exists(dir / "settings.db"));

  sqlite3* db = nullptr;
  // Opened read-only and without the create flag, a missing file is an error here. With the create
  // flag SQLite would make a new empty database, which passes the integrity check.
  ASSERT_EQ(sqlite3_open_v2((dir / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "pragma integrity_check", -1, &check, nullptr), SQLITE_OK);
  // For a sound file SQLite gives a single row saying ok, otherwise rows describing the damage, so
  // the first row is enough to decide.
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  // The statement goes before the connection: sqlite3_close refuses with SQLITE_BUSY while a
  // prepared statement is still alive.
  sqlite3_finalize(check);
  sqlite3_close(db);
}

// With no folder named, progress goes where SDL keeps an application's own files: under the desktop's
// data home here, the app-private storage on a phone.
TEST(HeadlessRunTest, WithoutADataFolderProgressIsKeptInSdlsPreferencePath) {
  const fs::path home = fs::path(::testing::TempDir()) / "jetlane-data-home";
  fs::remove_all(home);
  fs::create_directories(home);
  // Going through env sets the variable for the child alone and leaves the environment of the test
  // process as it was.
  const auto run = testing_support::RunProgram(
      {"/usr/bin/env", "XDG_DATA_HOME=" + home.string(), JETLANE_BINARY, "--headless", "--frames", "5"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // SDL builds this path from the data home, an organisation name and an application name, so a
  // change to either name moves a player's progress and fails here.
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
  // Which non-zero code comes back is left open; the output has to name the refused scene.
  EXPECT_NE(badScene.exitCode, 0);
  EXPECT_THAT(badScene.output, ::testing::HasSubstr("Nowhere"));

  const auto badFrames = testing_support::RunProgram({JETLANE_BINARY, "--headless", "--frames", "many"});
  EXPECT_NE(badFrames.exitCode, 0);
  EXPECT_THAT(badFrames.output, ::testing::HasSubstr("--frames"));
}

// Values that would slip through as something else are refused with one clear line: a NaN that passes
// every range check, numbers that would wrap round or run on for ever, empty names that would read as
// the option not given, and options a replay brings along itself.
TEST(HeadlessRunTest, ValuesThatWouldSlipThroughAreRefusedClearly) {
  // The arguments follow the binary's name as they stand; the text is a piece that the output must
  // contain, not the whole line.
  struct Case {
    std::vector<std::string> arguments;
    const char* says;
  };
  // 18446744073709551616 is 2^64, one more than an unsigned 64-bit number holds, and would wrap to
  // 0. Frames stop at 9223372036854775807, which is 2^63 - 1, the largest signed 64-bit number, so
  // the same input is refused there with a smaller bound in the message.
  const Case cases[] = {
      {{"--headless", "--dt", "nan"}, "--dt: Value nan is not a finite number"},
      {{"--headless", "--dt", "-nan"}, "not a finite number"},
      {{"--render-scale", "nan"}, "--render-scale: Value nan is not a finite number"},
      {{"--simulate", "1", "--max-minutes", "nan"}, "--max-minutes: Value nan is not a finite number"},
      {{"--headless", "--seed", "-1"}, "--seed: Value -1 is not a whole number"},
      {{"--headless", "--seed", "18446744073709551616"}, "not a whole number from 0 to 18446744073709551615"},
      {{"--headless", "--frames", "18446744073709551616"},
       "not a whole number from 0 to 9223372036854775807"},
      {{"--headless", "--frames", "-2"}, "--frames: Value -2 is not a whole number"},
      {{"--headless", "--replay", ""}, "--replay: the value is empty"},
      {{"--headless", "--record", ""}, "--record: the value is empty"},
      {{"--headless", "--scene", ""}, "--scene: the value is empty"},
      {{"--export-sounds", ""}, "--export-sounds: the value is empty"},
      {{"--export-icons", ""}, "--export-icons: the value is empty"},
      {{"--screenshot", ""}, "--screenshot: the value is empty"},
      {{"--headless", "--replay", "session.jlr", "--seed", "3"}, "drop --seed"},
      {{"--headless", "--replay", "last", "--lang", "tr"}, "drop --lang"},
      {{"--headless", "--replay", "last", "--ghost"},
       "takes no --automation, --record, --autopilot or --ghost"},
      {{"--headless", "--ghost", "--no-ghost"}, "--ghost and --no-ghost ask for opposites"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> command{JETLANE_BINARY};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    const auto run = testing_support::RunProgram(command);
    // EXPECT lets the remaining rows run after a failure, and the expected text tells which row it
    // was.
    EXPECT_NE(run.exitCode, 0) << c.says;
    EXPECT_THAT(run.output, ::testing::HasSubstr(c.says));
  }
}

// A recording or a screenshot replaces only a plain file; a replay is read only from one, and the
// line says what is there instead.
TEST(HeadlessRunTest, AnythingButAPlainFileAtAPathIsRefusedAndLeftAsItWas) {
  const fs::path dir = fs::path(::testing::TempDir()) / "jetlane-not-plain";
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  // A plain blocking open of a pipe waits for somebody at the other end, so a program that opened
  // the path before looking at what it is would hang here.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  // The temporary stream closes at the end of this statement, so the file is written out before
  // the link to it is made.
  std::ofstream(dir / "kept") << "kept";
  // The link leads to a plain file on purpose: a check that followed links would find nothing to
  // refuse.
  fs::create_symlink(dir / "kept", dir / "link");
  // The path is relative to the test's folder and is appended last, so each argument list has to
  // end with the option that takes it.
  struct Case {
    std::vector<std::string> arguments;
    std::string path;
    const char* says;
  };
  const Case cases[] = {
      {{"--headless", "--frames", "1", "--record"}, "pipe", "it is not a plain file"},
      {{"--headless", "--frames", "1", "--record"}, "link", "it is a link"},
      {{"--headless", "--frames", "1", "--record"}, "folder", "it is a folder"},
      {{"--screenshot"}, "pipe", "it is not a plain file"},
      {{"--headless", "--replay"}, "pipe", "it is not a plain file"},
      {{"--headless", "--replay"}, "folder", "it is a folder"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> command{JETLANE_BINARY};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    command.push_back((dir / c.path).string());
    SCOPED_TRACE(testing::PrintToString(command));
    const auto run = testing_support::RunProgram(command);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, ::testing::HasSubstr(c.says));
  }
  // symlink_status looks at the entry itself. Plain status would follow the link and report a
  // regular file whether or not the link had been replaced by one.
  EXPECT_EQ(fs::symlink_status(dir / "pipe").type(), fs::file_type::fifo);
  EXPECT_EQ(fs::symlink_status(dir / "link").type(), fs::file_type::symlink);
  EXPECT_EQ(fs::symlink_status(dir / "folder").type(), fs::file_type::directory);
  fs::remove_all(dir);
}

// An error line quotes a value it refuses, but never all of a pasted megabyte or of a huge number.
TEST(HeadlessRunTest, ALongValueIsCutShortInTheErrorLine) {
  // The same hundred thousand sevens are no language code for one option and a number far beyond
  // the range of a double for another, so both kinds of message are covered.
  for (const char* option : {"--lang", "--ads", "--dt", "--simulate"}) {
    const auto run =
        testing_support::RunProgram({JETLANE_BINARY, "--headless", option, std::string(100000, '7')});
    EXPECT_NE(run.exitCode, 0) << option;
    EXPECT_THAT(run.output, ::testing::HasSubstr(option));
    // Under 1000 bytes in all, at most a hundredth of the value can have been echoed.
    EXPECT_LT(run.output.size(), 1000u) << option << ": " << run.output.substr(0, 300);
  }
}

TEST(HeadlessRunTest, VersionNamesTheGameAndItsVersion) {
  const auto run = testing_support::RunProgram({JETLANE_BINARY, "--version"});
  EXPECT_EQ(run.exitCode, 0);
  // MatchesRegex has to match the whole output, so an extra line before or after the version fails
  // too.
  EXPECT_THAT(run.output, ::testing::MatchesRegex("jetlane [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// The program's own lines on the terminal that hold the word, leaving out the driver's answers.
std::vector<std::string> TerminalLinesWith(const std::string& output, const std::string& word) {
  std::vector<std::string> found;
  std::istringstream lines(output);
  // The driver answers with one JSON object to a line, so a leading brace is enough to leave it
  // out. The word is matched with its case, as in INFO and warning.
  for (std::string line; std::getline(lines, line);)
    if (!line.starts_with('{') && line.find(word) != std::string::npos) found.push_back(line);
  return found;
}

// The quit dialog's yes button is one of the labels the menu's table writes; the main screen's tagline
// is one of the scene's own texts.
struct MenuCaptions {
  std::string quitYes;
  std::string tagline;
  // Equality takes in both fields, so a language that fell back for only one of the two captions
  // would not compare equal to English.
  bool operator==(const MenuCaptions&) const = default;
};

// Starts the program in the given language, lets two frames pass and reads both texts by object
// name. A wrong number of answers gives empty captions, and the whole output goes to the caller if
// asked for.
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
  // Two failed lookups would both be empty and compare equal below, so the English captions must
  // hold text before they serve as the reference.
  ASSERT_FALSE(english.quitYes.empty());
  ASSERT_FALSE(english.tagline.empty());
  const MenuCaptions turkish = MenuCaptionsIn("tr");
  EXPECT_NE(turkish.quitYes, english.quitYes) << "a language the game has texts in shows them";
  EXPECT_NE(turkish.tagline, english.tagline) << "in the scene's own texts too";

  std::string output;
  // Italian has no texts, so both captions must be exactly the English ones.
  EXPECT_EQ(MenuCaptionsIn("it", &output), english);
  const std::vector<std::string> warnings = TerminalLinesWith(output, "warning");
  // Exactly one warning, although more than one text falls back; it quotes the code asked for and
  // lists the languages that can be had.
  ASSERT_EQ(warnings.size(), 1u) << output;
  EXPECT_THAT(warnings[0], ::testing::HasSubstr("\"it\""));
  EXPECT_THAT(warnings[0], ::testing::HasSubstr("en, tr, es, pt, id, de, fr"));
}

TEST(HeadlessRunTest, AnythingButALanguageCodeIsRefusedClearly) {
  // One sample for each way to miss the form: characters that are not letters, a whole word, a
  // region of three letters, and pieces of a path.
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
  // The first flag decides whether --verbose is passed, the second whether info lines are expected
  // on the terminal; the driver's log is expected to hold the line in both cases.
  struct Case {
    bool verbose;
    bool infoOnTerminal;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    std::vector<std::string> arguments = {"--scene", "Game", "--seed", "5"};
    if (c.verbose) arguments.push_back("--verbose");
    const auto run = testing_support::RunAutomation(
        "verbose", {{{"cmd", "step"}, {"frames", 30}}, {{"cmd", "log"}}}, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.answers.size(), 2u) << run.output;
    const std::string slowLine = "Gazlam";
    // Compared as two booleans: without --verbose the list must be empty, with it at least one
    // line must be there.
    EXPECT_EQ(TerminalLinesWith(run.output, "INFO").empty(), !c.infoOnTerminal) << run.output.substr(0, 2000);
    EXPECT_EQ(TerminalLinesWith(run.output, slowLine).empty(), !c.infoOnTerminal) << "verbose " << c.verbose;
    // This answer holds the same word, but it starts with a brace, so TerminalLinesWith did not
    // count it above.
    EXPECT_THAT(run.answers[1]["lines"].dump(), ::testing::HasSubstr(slowLine))
        << "the driver sees every line";
  }
}

}  // namespace
