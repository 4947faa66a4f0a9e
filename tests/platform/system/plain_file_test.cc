/*
 * Checks that WritePlainFile puts bytes at a path either whole or not at all, and that it refuses
 * to write over anything but a plain file. Each test works in a fresh folder made by SetUp and
 * reads results back through Bytes and ErrorLines. Because the captured log is shared by the whole
 * process, it is cleared before each test, and a failed write is expected to leave exactly one
 * error line in it.
 */
#include "platform/system/plain_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class PlainFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder;
    // removing it first clears what a run that never reached TearDown left under the same id.
    dir_ = fs::path(::testing::TempDir()) / ("jetlane-plain-file-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Log::ClearCaptured();
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Takes the captured lines instead of looking at them, so the next call sees only newer ones;
  // the loop over cases counts on this when it expects one error per case.
  static std::vector<std::string> ErrorLines() {
    std::vector<std::string> errors;
    for (const LogLine& line : Log::TakeCaptured())
      if (line.level == LogLevel::Error) errors.push_back(line.text);
    return errors;
  }

  fs::path dir_;
};

TEST_F(PlainFileTest, WritesANewFileOrReplacesAPlainOneWhole) {
  const fs::path file = dir_ / "shot.png";
  EXPECT_TRUE(WritePlainFile(file, "first"));
  EXPECT_TRUE(WritePlainFile(file, "second"));
  EXPECT_EQ(Bytes(file), "second");
  EXPECT_FALSE(fs::exists(dir_ / "shot.png.partial"));
  EXPECT_TRUE(ErrorLines().empty());
}

// Whatever else sits at the path, or where the file is first written beside it, stays as it was.
TEST_F(PlainFileTest, NeverReplacesAnythingButAPlainFile) {
  struct Case {
    const char* name;
    const char* at;  // where the thing is made: the path itself, or the file beside it
    std::function<void(const fs::path&)> make;
    // Compared without following links, so a link must still be a link afterwards.
    fs::file_type stays;
    const char* says;
  };
  const fs::path target = dir_ / "target";
  const Case cases[] = {
      {"pipe", "", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo,
       "it is not a plain file"},
      {"folder", "", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory,
       "it is a folder"},
      {"link to a file", "", [&](const fs::path& p) { fs::create_symlink(target, p); },
       fs::file_type::symlink, "it is a link"},
      {"dangling link", "", [](const fs::path& p) { fs::create_symlink("nowhere", p); },
       fs::file_type::symlink, "it is a link"},
      {"pipe beside it", ".partial", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       fs::file_type::fifo, "file.partial beside it: it is not a plain file"},
  };
  // Serves two ends: it is where the link case points, and its bytes show whether a write went
  // through that link.
  std::ofstream(target) << "kept";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir_ / "file";
    const fs::path made = path.string() + c.at;
    c.make(made);
    // WhyNotAPlainFile judges the path alone. With a pipe at file.partial the path itself is free,
    // so it gives no reason, yet the write below still fails.
    EXPECT_TRUE(WhyNotAPlainFile(path).has_value() == (std::string(c.at).empty()));
    EXPECT_FALSE(WritePlainFile(path, "replay"));
    EXPECT_EQ(fs::symlink_status(made).type(), c.stays);
    EXPECT_EQ(Bytes(target), "kept");
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(path.string()));
    EXPECT_THAT(errors[0], HasSubstr(c.says));
    // Removes a link and not what it points to, so the target lasts for the next case.
    fs::remove(made);
    EXPECT_FALSE(fs::exists(path));
  }
}

// A file size limit stands in for a full disk: writes past it fail as they would on one.
TEST_F(PlainFileTest, AWriteThatDoesNotAllFitFailsAndLeavesWhatWasThere) {
  const fs::path file = dir_ / "icon.png";
  std::ofstream(file) << "old";
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that can be
  // reported.
  const auto oldAction = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit drops, as an unprivileged process could not raise a lowered hard limit
  // again. The 5000 bytes written below are well past 1000.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = WritePlainFile(file, std::string(5000, 'x'));
  // Put back before the checks, so that nothing after this point runs under the limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldAction);

  EXPECT_FALSE(written);
  EXPECT_EQ(Bytes(file), "old");
  EXPECT_FALSE(fs::exists(dir_ / "icon.png.partial"));
  const std::vector<std::string> errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("File too large"));
}

}  // namespace
}  // namespace engine
