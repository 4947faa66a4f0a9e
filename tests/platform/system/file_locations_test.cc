#include "platform/system/file_locations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// A shipped file is looked for beside the program, then by its relative name (which is how a
// phone's package assets are read), then at the desktop system's own place.
TEST(FileLocationsTest, AShippedFileIsFoundInTheFirstPlaceThatHasIt) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("jetlane-files-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "assets" / "fonts");
  std::ofstream(dir / "assets" / "fonts" / "Shipped.ttf") << "font";
  std::ofstream(dir / "System.ttf") << "font";
  const fs::path before = fs::current_path();
  fs::current_path(dir / "assets");

  struct Case {
    const char* name;
    const char* relativePath;
    std::string systemPath;
    std::optional<std::string> found;
  };
  const std::string system = (dir / "System.ttf").string();
  for (const Case& c : {Case{"in the package", "fonts/Shipped.ttf", system, "fonts/Shipped.ttf"},
                        Case{"only on the system", "fonts/Missing.ttf", system, system},
                        Case{"nowhere", "fonts/Missing.ttf", (dir / "Gone.ttf").string(), std::nullopt},
                        Case{"nowhere, with no system place", "fonts/Missing.ttf", "", std::nullopt}})
    EXPECT_EQ(engine::FindShippedFile(c.relativePath, c.systemPath), c.found) << c.name;

  fs::current_path(before);
  fs::remove_all(dir);
}

}  // namespace
