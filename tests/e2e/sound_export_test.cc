/*
 * Exports the game's sounds through the command line and compares the folder with the clip table
 * linked into the test, then checks how an impossible folder is reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "assets/sound_clips.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

TEST(SoundExportTest, WritesEveryClipAsAWavFileNamedAfterIt) {
  const fs::path dir = fs::path(::testing::TempDir()) / "jetlane-sound-export" / "new folder";
  // Removing the parent clears files of earlier runs, which would upset the count, and makes the
  // export create two levels of folders.
  fs::remove_all(dir.parent_path());

  const auto run = testing_support::RunProgram({JETLANE_BINARY, "--export-sounds", dir.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const auto& every = game::assets::Sounds().every;
  // With every name checked below, an equal count also rules out extra files and two clips sharing
  // a name.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), std::ssize(every));
  for (const game::assets::MixedClip& sound : every) {
    const auto& clip = sound.clip;
    const fs::path file = dir / (clip->name() + ".wav");
    ASSERT_TRUE(fs::exists(file)) << file;
    // A 44-byte header, then the clip's 16-bit samples.
    EXPECT_EQ(fs::file_size(file), 44 + 2 * clip->samples().size()) << file;
    std::ifstream in(file, std::ios::binary);
    std::string riff(4, ' ');
    in.read(riff.data(), 4);
    EXPECT_EQ(riff, "RIFF") << file;
  }
}

TEST(SoundExportTest, AFolderThatCannotBeMadeFailsWithItsName) {
  const fs::path blocker = fs::path(::testing::TempDir()) / "jetlane-sound-export-blocker";
  // A regular file can't hold a subfolder, so this fails even for root, which ignores folder
  // permissions.
  std::ofstream(blocker) << "a file where the folder should go";

  const auto run =
      testing_support::RunProgram({JETLANE_BINARY, "--export-sounds", (blocker / "sounds").string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, ::testing::HasSubstr(blocker.string()));
  fs::remove(blocker);
}

}  // namespace
