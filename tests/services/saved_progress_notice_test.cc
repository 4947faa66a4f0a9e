/*
 * Checks what the player is told when saved progress was reset or cannot be written, and that it
 * is told only once. Each fixture prepares an in-memory disk and opens a settings store on it
 * before the race scene exists; the tests then start the race and sample the notice's panel once a
 * second.
 */
#include "services/saved_progress_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/settings/memory_settings_backend.h"
#include "platform/ui/label.h"
#include "services/game_texts.h"
#include "support/race_fixture.h"

namespace game {
namespace {

using engine::MemorySettingsBackend;
using engine::SettingValue;

// A store opened on a disk in the given state, holding some progress.
std::unique_ptr<engine::SettingsStore> StoreOn(void (*prepare)(MemorySettingsBackend&)) {
  auto disk = std::make_unique<MemorySettingsBackend>(
      std::vector<engine::StoredSetting>{{"money", SettingValue::Int(777)}});
  // Must come before the disk is moved into the store, which meets the trouble as it opens. A null
  // prepare leaves a healthy disk.
  if (prepare) prepare(*disk);
  return std::make_unique<engine::SettingsStore>(std::move(disk));
}

// The notice as the race scene carries it, over a store that had trouble before the scene loaded.
class SavedProgressNoticeTest : public testing_support::RaceTest {
 protected:
  explicit SavedProgressNoticeTest(void (*prepare)(MemorySettingsBackend&) = nullptr)
      : RaceTest(StoreOn(prepare)) {}

  // Looked up on every call, so it finds the new scene's panel after a second StartRace.
  engine::GameObject& panel() { return *scene().FindPath("SavedProgressNotice/Panel"); }
  std::string text() {
    return scene().FindPath("SavedProgressNotice/Panel/message")->GetComponent<engine::Label>()->text();
  }

  // What the notice shows, second by second, for a while.
  std::vector<std::string> Watch(int seconds) {
    std::vector<std::string> seen;
    for (int second = 0; second < seconds; ++second) {
      // Sampled before time moves on, so entry 0 is what shows right after the start; a hidden
      // panel counts as an empty text.
      seen.push_back(panel().activeSelf() ? text() : "");
      StepSeconds(1);
    }
    return seen;
  }
};

TEST_F(SavedProgressNoticeTest, StaysHiddenWhileSavingWorks) {
  StartRace();
  for (const std::string& shown : Watch(20)) EXPECT_EQ(shown, "");
}

class DamagedAndUnwritableNoticeTest : public SavedProgressNoticeTest {
 protected:
  DamagedAndUnwritableNoticeTest()
      : SavedProgressNoticeTest([](MemorySettingsBackend& disk) {
          // Two troubles at once, so the notice has to show them one after the other.
          disk.Damage();
          disk.SetReadOnly(true);
        }) {}
};

TEST_F(DamagedAndUnwritableNoticeTest, TellsTheResetThenTheFailureToSaveEachForAFewSecondsOnce) {
  StartRace();
  const std::string reset(Text(GameText::ProgressReset)), cannotSave(Text(GameText::ProgressCannotBeSaved));
  // Six samples of the reset, six of the failure to save, then eight empty ones: neither message
  // comes back.
  const std::vector<std::string> expected = {
      reset,      reset,      reset, reset, reset, reset, cannotSave, cannotSave, cannotSave, cannotSave,
      cannotSave, cannotSave, "",    "",    "",    "",    "",         "",         "",         ""};
  EXPECT_EQ(Watch(20), expected);
}

class ReadOnlyNoticeTest : public SavedProgressNoticeTest {
 protected:
  ReadOnlyNoticeTest()
      : SavedProgressNoticeTest([](MemorySettingsBackend& disk) { disk.SetReadOnly(true); }) {}
};

TEST_F(ReadOnlyNoticeTest, IsToldInTheFirstSceneAndNotAgainInTheNext) {
  StartRace();
  EXPECT_EQ(text(), Text(GameText::ProgressCannotBeSaved));
  EXPECT_TRUE(panel().activeSelf());
  EXPECT_EQ(settings().GetInt("money", 0), 777) << "the race plays with the saved progress";
  // The same store serves the second race, and though its disk is still read-only the message is
  // not repeated.
  StartRace();
  for (const std::string& shown : Watch(10)) EXPECT_EQ(shown, "");
}

}  // namespace
}  // namespace game
