/*
 * Checks the search for a program along a colon-separated list of folders, using real files with
 * different permissions, and what the SDL link opener reports when no opener program can be found.
 * The fixture's constructor builds the folders afresh for each test, and two tests hand them to
 * the search directly. The last one puts one of them into the process's PATH instead.
 */
#include "platform/system/executable_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/system/sdl_url_opener.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ExecutableSearchTest : public ::testing::Test {
 protected:
  ExecutableSearchTest() {
    // Tests run side by side, each in a folder of its own.
    root =
        fs::path(::testing::TempDir()) /
        ("executable-search-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an earlier run may have left under the same test name.
    fs::remove_all(root);
    for (const char* folder : {"empty", "plain", "tools", "dir"}) fs::create_directories(root / folder);
    Write(root / "plain" / "xdg-open", 0644);  // there, but not executable
    Write(root / "tools" / "xdg-open", 0755);
    fs::create_directories(root / "dir" / "xdg-open");  // a folder by that name
  }
  static void Write(const fs::path& path, mode_t mode) {
    std::ofstream(path) << "#!/bin/sh\n";
    ::chmod(path.c_str(), mode);
  }
  std::string Folder(const char* name) const { return (root / name).string(); }

  fs::path root;
};

TEST_F(ExecutableSearchTest, FindsTheFirstExecutableFileAlongThePath) {
  const std::string tools = (root / "tools" / "xdg-open").string();
  EXPECT_EQ(FindExecutable("xdg-open", Folder("tools")), tools);
  // Each folder before "tools" fails in its own way: no such file, a file without the execute bit,
  // and a folder. Folders usually carry execute bits too, so checking the bits alone would accept
  // the third.
  EXPECT_EQ(FindExecutable("xdg-open", Folder("empty") + ":" + Folder("plain") + ":" + Folder("dir") + ":" +
                                           Folder("tools")),
            tools)
      << "a file that cannot run and a folder of that name are passed over";
  EXPECT_EQ(FindExecutable("xdg-open", Folder("empty") + ":" + Folder("plain") + ":" + Folder("dir")),
            std::nullopt);
  EXPECT_EQ(FindExecutable("xdg-open", ""), std::nullopt) << "the current folder holds no opener";
}

TEST_F(ExecutableSearchTest, ANameThatIsAPathIsNeverLookedUp) {
  // The joined path exists and is executable, so the refusal comes from the slash in the name.
  EXPECT_EQ(FindExecutable("tools/xdg-open", root.string()), std::nullopt);
  EXPECT_EQ(FindExecutable("", Folder("tools")), std::nullopt);
}

// A desktop without an opener: one line naming the address, instead of a link that silently goes
// nowhere.
TEST_F(ExecutableSearchTest, TheSdlOpenerSaysSoWhenTheDesktopHasNoOpener) {
  const char* saved = std::getenv("PATH");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string path = saved ? saved : "";
  ::setenv("PATH", Folder("empty").c_str(), 1);
  Log::ClearCaptured();
  EXPECT_FALSE(SdlUrlOpener().Open("https://example.com/privacy")) << "nothing was opened";
  ::setenv("PATH", path.c_str(), 1);
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
  EXPECT_THAT(Log::Captured()[0].text, ::testing::HasSubstr("https://example.com/privacy"));
  EXPECT_THAT(Log::Captured()[0].text, ::testing::HasSubstr("xdg-open"));
}

}  // namespace
}  // namespace engine
