/*
 * Checks when the keys help panel appears over a race, how it holds the race still, and that its
 * texts fit in each listed language. Tests drive a KeysHelp beside the game through PlayerFrame,
 * and the panel comes up on the second pass over a race. A stored setting records that it has been
 * shown.
 */
#include "assets/keys_help.h"

#include <gtest/gtest.h>

#include "menu/mod_ekran.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"
#include "support/label_fit.h"
#include "support/race_fixture.h"

namespace game::assets {
namespace {

class KeysHelpTest : public testing_support::RaceTest {
 protected:
  // Looks for the panel's object in the scene, a separate question from help.showing(), which the
  // tests expect to turn false as soon as the player acts.
  bool PanelUp() { return scene().Find("KeysHelp") != nullptr; }

  // A pass of the window: the panel looks at the player's action first, then the game runs a frame.
  void PlayerFrame(bool acted = false) {
    help.Update(runtime(), acted);
    Step();
  }

  void StartCareerLevel() {
    StartRace([] {
      game::Write(game::kLevel.key, 1);
      game::ModEkran().GorevHesap();
      game::Write(game::kMod.key, 0);
    });
  }

  KeysHelp help;
};

TEST_F(KeysHelpTest, TheFirstRaceHoldsUnderThePanelUntilThePlayerActs) {
  StartCareerLevel();
  PlayerFrame();
  EXPECT_FALSE(PanelUp()) << "the race draws its first frame first";
  PlayerFrame();
  ASSERT_TRUE(PanelUp());
  EXPECT_EQ(settings().GetInt(KeysHelp::kShownKey, 0), 1);
  const float countdown = run().kalanTime;
  const float depth = run().zeroP->position().z;
  // With full throttle the road would move if the race ran, so the unchanged depth below proves
  // the hold and not an idle craft.
  SetThrottle(1);
  for (int frame = 0; frame < 600; ++frame) PlayerFrame();
  EXPECT_TRUE(PanelUp()) << "the panel waits for the player, however long";
  EXPECT_EQ(run().kalanTime, countdown) << "no countdown time passes under the panel";
  EXPECT_EQ(run().zeroP->position().z, depth) << "and the road stands still";

  PlayerFrame(true);
  EXPECT_FALSE(help.showing());
  // Steps the game without calling help.Update, so the panel has to leave the scene through the
  // game's own frames.
  StepSeconds(1);
  EXPECT_FALSE(PanelUp());
  EXPECT_NEAR(run().kalanTime, countdown - 1, 0.05f) << "the countdown runs once the panel is down";
}

TEST_F(KeysHelpTest, ALaterRunShowsNothing) {
  StartRace([] { game::Write(game::kMod.key, 1); });
  // Stored before the first pass, as it would be after an earlier race. Two passes follow because
  // the panel would not be up after just one.
  settings().SetInt(KeysHelp::kShownKey, 1);
  PlayerFrame();
  PlayerFrame();
  EXPECT_FALSE(help.showing());
  EXPECT_FALSE(PanelUp());
}

TEST_F(KeysHelpTest, TheMenuShowsNothingAndTheRaceAfterItShowsThePanel) {
  // This race gets no PlayerFrame, so the help first looks at the menu. The same KeysHelp then
  // carries on into the next race and must still show the panel there.
  LoadRace();
  scene().RequestLoad(game::kMenuScene);
  Step();
  PlayerFrame();
  EXPECT_FALSE(help.showing()) << "the menu needs no flying keys";
  scene().RequestLoad(game::kRaceScene);
  Step();
  PlayerFrame();
  PlayerFrame();
  EXPECT_TRUE(help.showing());
}

// Taking the parameter from WithParamInterface lets the suite reuse KeysHelpTest, which is not
// parameterised itself.
class KeysHelpLanguageTest : public KeysHelpTest, public ::testing::WithParamInterface<const char*> {};

// The help reads across its three columns line by line, so no column may come out smaller than the
// others: each fits at the size it was made for, in every language, and so does every other text.
TEST_P(KeysHelpLanguageTest, EveryTextFitsThePanelAtItsOwnSizeSoTheRowsLineUp) {
  testing_support::LabelFit fit;
  if (!fit.HasFont()) GTEST_SKIP() << "no font installed (Debian: fonts-dejavu-core)";
  // Set before the race starts, so the panel is already created under the chosen language.
  runtime().language().Override(GetParam());
  StartCareerLevel();
  PlayerFrame();
  PlayerFrame();
  ASSERT_TRUE(PanelUp());
  for (const char* name : {"Title", "ActionsHeading", "KeyboardHeading", "GamepadHeading", "Actions",
                           "Keyboard", "Gamepad", "HeightTip", "Dismiss"}) {
    const engine::GameObject* object = scene().FindPath(std::string("KeysHelp/Panel/") + name);
    ASSERT_NE(object, nullptr) << name;
    const engine::Label& label = *object->GetComponent<engine::Label>();
    // An empty label has nothing to lay out, so it is passed over; a missing object still fails
    // above.
    if (label.text().empty()) continue;
    EXPECT_EQ(fit.LayOut(label).size, fit.LayOut(label).authoredSize)
        << name << " \"" << label.text() << "\"";
  }
}

// Each code also becomes the end of a test name, where GoogleTest accepts no hyphen: a code such
// as "pt-BR" would need converting in the lambda.
INSTANTIATE_TEST_SUITE_P(Languages, KeysHelpLanguageTest,
                         ::testing::Values("en", "tr", "es", "pt", "id", "de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game::assets
