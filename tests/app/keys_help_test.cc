/*
 * Checks that the keys panel appears on the first run, outlives a scene load, and goes at the
 * first action or after its time, with a stored setting marking it as already shown.
 */
#include "app/keys_help.h"

#include <gtest/gtest.h>

#include "support/headless_fixture.h"

namespace app {
namespace {

class KeysHelpTest : public testing_support::HeadlessTest {
 protected:
  bool PanelUp() { return scene().Find("KeysHelp") != nullptr; }

  KeysHelp help;
};

TEST_F(KeysHelpTest, FirstRunShowsThePanelAcrossSceneLoadsAndRemembersIt) {
  scene().RegisterScene("Other", [] {});
  help.ShowIfFirstRun(runtime());
  EXPECT_EQ(settings().GetInt(KeysHelp::kShownKey, 0), 1);
  // The load is asked for here and carried out in the Step, after which the panel must still be
  // found.
  scene().RequestLoad("Other");
  Step();
  EXPECT_TRUE(PanelUp());
  EXPECT_TRUE(help.showing());
}

TEST_F(KeysHelpTest, ALaterRunShowsNothing) {
  settings().SetInt(KeysHelp::kShownKey, 1);
  help.ShowIfFirstRun(runtime());
  EXPECT_FALSE(help.showing());
  EXPECT_FALSE(PanelUp());
}

TEST_F(KeysHelpTest, GoesAtThePlayersFirstActionOrWhenItsTimeIsUp) {
  const struct {
    float seconds;
    bool acted;
    bool stays;
  } cases[] = {{1, false, true}, {1, true, false}, {KeysHelp::kSeconds, false, false}};
  for (const auto& c : cases) {
    // Resets the mark left by the case before, without which the panel would not show again.
    settings().SetInt(KeysHelp::kShownKey, 0);
    help.ShowIfFirstRun(runtime());
    help.Update(runtime(), c.seconds, c.acted);
    Step();
    EXPECT_EQ(PanelUp(), c.stays) << c.seconds << " s, acted " << c.acted;
    EXPECT_EQ(help.showing(), c.stays);
    // Dismisses a panel that stayed, so the next case starts without one.
    if (c.stays) help.Update(runtime(), 0, true);
    Step();
  }
}

}  // namespace
}  // namespace app
