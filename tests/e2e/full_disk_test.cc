// Exports onto a disk that takes no more bytes: a file size limit on the program stands in for a full
// disk (its writes past the limit fail as they would there), so the test runs anywhere, a build root
// included.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/stored_png.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

// $0 the program, then its arguments; a few kilobytes, enough for the smallest icons only.
constexpr const char* kLimited = "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\"";

TEST(FullDiskTest, AnExportThatCannotBeWrittenWholeFailsAndLeavesOnlyWholeFiles) {
  for (const char* option : {"--export-icons", "--export-sounds"}) {
    SCOPED_TRACE(option);
    const fs::path dir = fs::path(::testing::TempDir()) / (std::string("jetlane-full-disk") + option);
    fs::remove_all(dir);
    const auto run =
        testing_support::RunProgram({"/bin/sh", "-c", kLimited, JETLANE_BINARY, option, dir.string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("File too large"));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
      if (entry.path().extension() == ".png") {
        EXPECT_EQ(render_testing::ReadStoredPngFile(entry.path().string()).error, "") << entry.path();
      }
    }
    fs::remove_all(dir);
  }
}

}  // namespace
