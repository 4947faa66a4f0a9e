/*
 * Checks that `PauseRunInProgress` pauses a running race once, however often it is called, and
 * leaves an ended run or the menu as it is.
 */
#include "assets/run_pause.h"

#include <gtest/gtest.h>

#include "assets/scenes.h"
#include "menu/menu_controller.h"
#include "platform/core/game_object.h"
#include "support/race_fixture.h"

namespace {

class RunPauseTest : public testing_support::RaceTest {};

TEST_F(RunPauseTest, ARunInProgressPausesAsItsPauseButtonWouldAndResumesTheSameWay) {
  StartRace();
  game::PauseRunInProgress();
  EXPECT_TRUE(run().isPaused);
  EXPECT_TRUE(run().pauseMenu->activeInHierarchy());
  game::PauseRunInProgress();  // a second look away changes nothing
  run().Resume();
  EXPECT_FALSE(run().isPaused);
  EXPECT_FALSE(run().pauseMenu->activeInHierarchy());
}

TEST_F(RunPauseTest, ARunThatHasEndedOrAMenuIsLeftAlone) {
  StartRace();
  // Set by hand to put the run in its ended state without flying it there.
  craft().isFinal = true;
  game::PauseRunInProgress();
  EXPECT_FALSE(run().isPaused) << "the results are on their way";
  EXPECT_FALSE(run().pauseMenu->activeInHierarchy());

  ASSERT_TRUE(scene().LoadNow("MainMenu"));
  Step();
  game::PauseRunInProgress();
  // The menu has no run to pause, so the call only has to return with the menu still there.
  EXPECT_NE(game::MenuController::Instance, nullptr);
}

}  // namespace
