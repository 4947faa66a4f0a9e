#include <gtest/gtest.h>

#include "app/session/control_overlay_driver.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace app {
namespace {

class RacePauseKeyTest : public testing_support::RaceTest {
 protected:
  void PressPause() {
    driver.Apply({.pauseTap = true}, runtime());
    Step();
  }
  ControlOverlayDriver driver;
};

// The pause key pauses the race, and pressed again on the pause overlay it resumes it.
TEST_F(RacePauseKeyTest, ThePauseKeyPausesAndThenResumes) {
  StartRace([] { game::Write(game::kMod.key, 1); });
  PressPause();
  ASSERT_TRUE(run().isPaused);
  EXPECT_TRUE(run().pauseMenu->activeSelf());
  PressPause();
  EXPECT_FALSE(run().isPaused);
  EXPECT_FALSE(run().pauseMenu->activeSelf());
  PressPause();
  EXPECT_TRUE(run().isPaused) << "and pauses again";
}

}  // namespace
}  // namespace app
