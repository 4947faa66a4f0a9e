/*
 * Checks how the stored career level is turned into a mission: the distance, the time, the star
 * reward and the four lines of text that show them. The fixture builds a bare panel in code with
 * no menu scene, and each parameterised test stores a level, calls GorevHesap and then reads the
 * results. Those come back by three ways: static members of ModEkran, the panel's labels and the
 * setting that records the level being played. The statics belong to the class and outlive a
 * panel, so a test must call GorevHesap before it reads them.
 */
#include "menu/mod_ekran.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/core/scene.h"
#include "platform/ui/label.h"
#include "services/settings_keys.h"
#include "support/headless_fixture.h"

namespace game {
namespace {

// The career mission panel: the mode screen with its four mission labels.
class MissionPanelTest : public testing_support::HeadlessTest {
 protected:
  // GorevHesap writes to all four labels, so each one is created and assigned by hand here, as no
  // scene file does it.
  MissionPanelTest() {
    engine::GameObject& screen = scene().CreateObject("ModEkran");
    panel = &screen.AddComponent<ModEkran>();
    auto label = [&](const char* name) {
      return &scene().CreateObject(name, &screen.transform()).AddComponent<engine::Label>();
    };
    panel->distanceText = label("distanceText");
    panel->timeText = label("timeText");
    panel->starText = label("starText");
    panel->gorevLevelText = label("gorevLevelText");
  }

  // Owned by the game object in the scene; the fixture just borrows it.
  ModEkran* panel;
};

// Distance is in metres and time in seconds, while the texts are what the player reads: 2400
// becomes "2.4 km" and 3000 becomes "3 km", with no trailing zero.
struct MissionCase {
  int level;
  float distance;
  float time;
  int stars;
  const char* distanceText;
  const char* timeText;
};

class MissionTableTest : public MissionPanelTest, public ::testing::WithParamInterface<MissionCase> {};

TEST_P(MissionTableTest, ComputesTheMissionOfTheStoredLevelAndShowsIt) {
  const MissionCase& c = GetParam();
  // The level has to be stored first, since GorevHesap takes no argument and reads it from the
  // settings.
  Write(kLevel.key, c.level);

  panel->GorevHesap();
  // Exact comparison of floats works here because the expected figures are whole numbers small
  // enough for a float to hold exactly.
  EXPECT_EQ(ModEkran::distanceG, c.distance);
  EXPECT_EQ(ModEkran::timeG, c.time);
  EXPECT_EQ(ModEkran::starG, c.stars);
  EXPECT_EQ(Read(kOynananLevel), c.level);
  EXPECT_EQ(panel->distanceText->text(), c.distanceText);
  EXPECT_EQ(panel->timeText->text(), c.timeText);
  EXPECT_EQ(panel->starText->text(), std::to_string(c.stars));
  EXPECT_EQ(panel->gorevLevelText->text(), "LEVEL " + std::to_string(c.level));
}

// Up to level 11 the distance is 2300 + 100 * level and the time 79 - 3 * level, so level 11 gives
// 3400 m in 46 s. Stars are level + 1 up to a ceiling of 8, reached at level 7. From level 12 the
// distance is 2400 + 100 * level: 3600 at 12, 27400 at 250.
INSTANTIATE_TEST_SUITE_P(
    Levels, MissionTableTest,
    ::testing::Values(
        MissionCase{1, 2400, 76, 2, "2.4 km", "76 sec"}, MissionCase{2, 2500, 73, 3, "2.5 km", "73 sec"},
        MissionCase{3, 2600, 70, 4, "2.6 km", "70 sec"}, MissionCase{4, 2700, 67, 5, "2.7 km", "67 sec"},
        MissionCase{5, 2800, 64, 6, "2.8 km", "64 sec"}, MissionCase{6, 2900, 61, 7, "2.9 km", "61 sec"},
        MissionCase{7, 3000, 58, 8, "3 km", "58 sec"}, MissionCase{8, 3100, 55, 8, "3.1 km", "55 sec"},
        MissionCase{9, 3200, 52, 8, "3.2 km", "52 sec"}, MissionCase{10, 3300, 49, 8, "3.3 km", "49 sec"},
        MissionCase{11, 3400, 46, 8, "3.4 km", "46 sec"},
        // Past here the time stays at 45 s and the road jumps 0.2 km.
        MissionCase{12, 3600, 45, 8, "3.6 km", "45 sec"}, MissionCase{13, 3700, 45, 8, "3.7 km", "45 sec"},
        MissionCase{250, 27400, 45, 8, "27.4 km", "45 sec"}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A tampered "Level" plays as the nearest level of the ladder, and that is the level recorded as played.
struct TamperedLevelCase {
  // What the settings hold, which may lie outside the ladder of 1 to 10000; `playedAs` is the end
  // of the ladder it is brought to.
  int stored;
  int playedAs;
  float distance;
  float time;
  int stars;
};

class TamperedLevelTest : public MissionPanelTest, public ::testing::WithParamInterface<TamperedLevelCase> {};

TEST_P(TamperedLevelTest, PlaysTheNearestLevelOfTheLadder) {
  const TamperedLevelCase& c = GetParam();
  Write(kLevel.key, c.stored);
  panel->GorevHesap();
  EXPECT_EQ(ModEkran::distanceG, c.distance);
  EXPECT_EQ(ModEkran::timeG, c.time);
  EXPECT_EQ(ModEkran::starG, c.stars);
  // The corrected level is what gets recorded, so the value read back differs from the one stored.
  EXPECT_EQ(Read(kOynananLevel), c.playedAs);
  EXPECT_EQ(panel->gorevLevelText->text(), "LEVEL " + std::to_string(c.playedAs));
}

// Covers the values just outside each end, 0 and 10001, and the extremes of int, where careless
// arithmetic on the level would overflow. Level 10000 follows the same rule as the other high
// levels: 2400 + 100 * 10000 = 1002400.
INSTANTIATE_TEST_SUITE_P(Stored, TamperedLevelTest,
                         ::testing::Values(TamperedLevelCase{0, 1, 2400, 76, 2},
                                           TamperedLevelCase{-3, 1, 2400, 76, 2},
                                           TamperedLevelCase{INT_MIN, 1, 2400, 76, 2},
                                           TamperedLevelCase{10001, 10000, 1002400, 45, 8},
                                           TamperedLevelCase{INT_MAX, 10000, 1002400, 45, 8}),
                         [](const auto& info) {
                           // Test names cannot hold a minus sign, and negating INT_MIN would
                           // overflow, so one is added before the sign is turned: -3 becomes
                           // "Minus2AndOne" and INT_MIN becomes "Minus2147483647AndOne".
                           const int stored = info.param.stored;
                           return stored < 0 ? "Minus" + std::to_string(-(stored + 1)) + "AndOne"
                                             : std::to_string(stored);
                         });

// Nothing is stored beforehand, so the level comes from the setting's default. Has looks for the
// key itself, which shows that the played level was written and not merely read back as a default.
TEST_F(MissionPanelTest, AFreshDeviceGetsTheFirstLevelsMission) {
  panel->GorevHesap();
  EXPECT_EQ(Read(kOynananLevel), 1);
  EXPECT_TRUE(Has(kOynananLevel));
  EXPECT_EQ(panel->gorevLevelText->text(), "LEVEL 1");
  EXPECT_EQ(panel->distanceText->text(), "2.4 km");
}

}  // namespace
}  // namespace game
