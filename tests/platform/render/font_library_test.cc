#include "platform/render/font_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A font file in the working folder (where a phone's package assets are read from) that is no font:
// the installed one further on still draws the labels, and the log names the bad file.
TEST(FontLibraryTest, AFileThatIsNoFontIsNamedAndTheNextPlaceIsTried) {
  if (!fs::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) GTEST_SKIP() << "no system font here";
  const fs::path dir = fs::path(::testing::TempDir()) / ("jetlane-fonts-" + std::to_string(getpid()));
  const fs::path before = fs::current_path();
  for (const std::string& contents :
       {std::string(), std::string("not a font at all"), std::string(4096, '\xff')}) {
    SCOPED_TRACE(contents.size());
    fs::remove_all(dir);
    fs::create_directories(dir / "fonts");
    std::ofstream(dir / "fonts" / "DejaVuSans.ttf", std::ios::binary) << contents;
    fs::current_path(dir);
    Log::ClearCaptured();
    {
      FontLibrary fonts;
      EXPECT_NE(fonts.Font(40), nullptr);
      EXPECT_NE(fonts.Font(24), nullptr);
    }
    fs::current_path(before);
    std::vector<std::string> errors;
    for (const LogLine& line : Log::TakeCaptured())
      if (line.level == LogLevel::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_THAT(errors[0], HasSubstr("fonts/DejaVuSans.ttf cannot be used"));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
