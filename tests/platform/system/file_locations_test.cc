#include "platform/system/file_locations.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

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

// The XDG rules: a data home that is not an absolute path counts as unset, and so does an empty HOME;
// with neither there is no folder, and progress is kept in memory.
TEST(FileLocationsTest, TheUserDataFolderFollowsTheXdgRules) {
  const fs::path home = fs::path(::testing::TempDir()) / ("jetlane-home-" + std::to_string(getpid()));
  const fs::path data = fs::path(::testing::TempDir()) / ("jetlane-data-" + std::to_string(getpid()));
  struct Case {
    const char* name;
    std::optional<std::string> dataHome;
    std::optional<std::string> homeFolder;
    std::string folder;
  };
  const std::string ours = "Jetlane/jetlane/";
  const Case cases[] = {
      {"data home", data.string(), home.string(), data.string() + "/" + ours},
      {"relative data home", "relative/data", home.string(), home.string() + "/.local/share/" + ours},
      {"empty data home", "", home.string(), home.string() + "/.local/share/" + ours},
      {"no data home", std::nullopt, home.string(), home.string() + "/.local/share/" + ours},
      {"empty home", std::nullopt, "", ""},
      {"relative home", "relative/data", "somewhere", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto [name, value] : {std::pair{"XDG_DATA_HOME", c.dataHome}, std::pair{"HOME", c.homeFolder}}) {
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
    const std::string folder = engine::UserDataFolder();
    EXPECT_EQ(folder, c.folder);
    EXPECT_TRUE(folder.empty() || fs::is_directory(folder));
  }
  EXPECT_FALSE(fs::exists("relative")) << "nothing is made in the working folder";
  fs::remove_all(home);
  fs::remove_all(data);
}

}  // namespace
