// The game installed as a desktop installs it: `cmake --install` into a prefix of the test's own, then
// the files a desktop looks for, checked by the desktop's own validators, and the entry's command run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "assets/game_icon.h"
#include "build_settings.h"
#include "platform/render/stored_png.h"
#include "platform/system/executable_search.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

const std::string kAppId = engine::build_settings::kAppId;

// Installs once for the whole suite. The prefix and the outcome are static because gtest builds a
// new fixture object for each test.
class InstallTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // CTest runs each test in a process of its own, several at once; each installs apart.
    prefix_ = fs::path(::testing::TempDir()) / ("jetlane-install-" + std::to_string(getpid()));
    fs::remove_all(prefix_);
    const auto run = testing_support::RunProgram(
        {JETLANE_CMAKE, "--install", JETLANE_BUILD_DIR, "--prefix", prefix_.string()});
    installed_ = run.exitCode == 0;
    // The installer's output is reported here, once, and the outcome is kept for SetUp to act on.
    if (!installed_) ADD_FAILURE() << run.output;
  }
  // A fatal failure in SetUp keeps gtest from running the test body, so no test inspects a
  // half-filled prefix.
  void SetUp() override { ASSERT_TRUE(installed_); }

  static fs::path DesktopEntry() { return prefix_ / "share/applications" / (kAppId + ".desktop"); }
  static fs::path Metainfo() { return prefix_ / "share/metainfo" / (kAppId + ".metainfo.xml"); }

  static fs::path prefix_;
  static bool installed_;
};

fs::path InstallTest::prefix_;
bool InstallTest::installed_ = false;

// The entry's keys of its [Desktop Entry] group.
std::map<std::string, std::string> ReadEntry(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::ifstream in(file);
  // Splits at the first equals sign, so a value may hold more of them: A=b=c gives key A and value
  // b=c. Group headers have no equals sign and drop out, and a repeated key keeps its last value.
  // The first character is read only once an equals sign was found, so the line is not empty
  // there.
  for (std::string line; std::getline(in, line);)
    if (const size_t equals = line.find('='); equals != std::string::npos && line[0] != '#')
      keys[line.substr(0, equals)] = line.substr(equals + 1);
  return keys;
}

TEST_F(InstallTest, PutsTheProgramItsDesktopEntryItsIconInEverySizeAndItsMetadataInThePrefix) {
  const fs::path program = prefix_ / "bin/jetlane";
  ASSERT_TRUE(fs::exists(program));
  EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
  EXPECT_TRUE(fs::exists(Metainfo()));

  const auto entry = ReadEntry(DesktopEntry());
  EXPECT_EQ(entry.count("Name"), 1u);
  // Fatal, because at() in the loop below throws when the key is missing.
  ASSERT_EQ(entry.count("Icon"), 1u);
  for (const int size : game::assets::kGameIconSizes) {
    const std::string side = std::to_string(size);
    // The entry gives only a bare icon name, which the desktop looks up by size: for 48 the folder
    // is hicolor/48x48/apps.
    const fs::path icon =
        prefix_ / "share/icons/hicolor" / (side + "x" + side) / "apps" / (entry.at("Icon") + ".png");
    const auto png = render_testing::ReadStoredPngFile(icon.string());
    ASSERT_EQ(png.error, "") << icon;
    EXPECT_EQ(png.width, static_cast<uint32_t>(size)) << icon;
    EXPECT_EQ(png.height, static_cast<uint32_t>(size)) << icon;
    // Channel 3 is alpha, 0 for clear and 255 for solid.
    EXPECT_EQ(png.At(0, 0)[3], 0) << "a rounded square, clear in the corners: " << icon;
    EXPECT_EQ(png.At(size / 2, size / 2)[3], 255) << icon;
  }
}

TEST_F(InstallTest, TheDesktopsValidatorsAcceptTheEntryAndTheMetadata) {
  struct Check {
    const char* tool;
    const char* package;
    std::vector<std::string> arguments;
  };
  // With --no-net the metadata check does not try the links it holds, so the result is the same
  // offline.
  for (const Check& check :
       {Check{"desktop-file-validate", "desktop-file-utils", {DesktopEntry().string()}},
        Check{"appstreamcli", "appstream", {"validate", "--no-net", Metainfo().string()}}}) {
    const char* path = std::getenv("PATH");
    // getenv returns null for an unset variable, hence the fallback path.
    const auto tool = engine::FindExecutable(check.tool, path ? path : "/usr/bin:/bin");
    // GTEST_SKIP returns from the whole test, so a missing first tool leaves the second check
    // unrun as well.
    if (!tool) GTEST_SKIP() << check.tool << " is missing (apt-get install " << check.package << ")";
    std::vector<std::string> command = {*tool};
    command.insert(command.end(), check.arguments.begin(), check.arguments.end());
    const auto run = testing_support::RunProgram(command);
    EXPECT_EQ(run.exitCode, 0) << check.tool << ":\n" << run.output;
  }
}

TEST_F(InstallTest, TheInstalledGameStartsFromItsDesktopEntrysCommand) {
  // A missing Exec key yields an empty string here, which the next assertion catches.
  const std::string command = ReadEntry(DesktopEntry())["Exec"];
  ASSERT_FALSE(command.empty());
  // The command is passed on as one argument, so a space in it would become part of the program
  // name that env looks for.
  ASSERT_EQ(command.find(' '), std::string::npos) << "the game takes no file or address from the desktop";
  // Inside the prefix, which was emptied before installing, so the database checked at the end
  // comes from this run.
  const fs::path data = prefix_ / "data";
  // As the desktop runs it: found on the PATH that has the prefix's programs first.
  const std::string path = "PATH=" + (prefix_ / "bin").string() + ":/usr/bin:/bin";
  // env applies the assignment before it looks up the command, so the search already uses the new
  // PATH.
  const auto version = testing_support::RunProgram({"/usr/bin/env", path, command, "--version"});
  EXPECT_EQ(version.exitCode, 0) << version.output;
  EXPECT_THAT(version.output, ::testing::HasSubstr(engine::build_settings::kVersion));
  const auto play = testing_support::RunProgram(
      {"/usr/bin/env", path, command, "--headless", "--frames", "60", "--data-dir", data.string()});
  EXPECT_EQ(play.exitCode, 0) << play.output;
  EXPECT_TRUE(fs::exists(data / "settings.db"));
}

}  // namespace
