/*
 * Drives a one-way run into its end by writing the craft's outcome flags and speed directly, then
 * steps frames and looks at what the run does with them. The shared fixture sets up an undisturbed
 * run, and the derived parameterised fixtures add a table of cases. Between them the tests cover
 * the slowdown to rest, the single request for results, the overlay, camera and cue of an outcome,
 * and the release of a craft that rides a wreck.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "race_helpers.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "services/settings_keys.h"

namespace game {
namespace {

using testing_support::RaceFlightTest;

class RaceEndOfRunTest : public RaceFlightTest {
 protected:
  // The height and the switched-off volume are set on the craft after the race has started.
  // Without them a hit on the way could set an outcome of its own and spoil the one under test.
  void StartOneWayRun() {
    StartRace([] { Write(kMod.key, 1); });
    FlyAtSafeHeight();
    MakeCraftUntouchable();
  }

  // No frame passes between these writes, so the next one sees the speed and both flags together
  // and starts slowing from exactly this speed.
  void EndRunAt(float speed) {
    craft().speed = speed;
    craft().isTimeUp = true;
    craft().isFinal = true;
  }

  // Frames until the craft stands still, bounded so a craft that never stops fails instead of hanging.
  int FramesToRest() {
    int frames = 0;
    // At sixty frames a second the bound is twenty seconds, far above the longest stop expected
    // here, about 4.3 seconds.
    while (craft().speed > 0 && frames < 1200) {
      Step();
      ++frames;
    }
    return frames;
  }

  // A results screen that only counts how often it was asked for, and whether the high-speed
  // streak had closed by then.
  void CountResultScreens() {
    // This writes to the run in progress, so call it after StartOneWayRun and before the craft
    // comes to rest.
    run().finishCanvas = {"ResultsProbe", "Untagged",
                          [this](engine::Transform* parent) -> engine::GameObject& {
                            ++resultScreens;
                            // Read at the moment of the request, since looking after the run has
                            // come to rest could not tell which of the two came first.
                            streakOpenAtResults = run().yuksekHiz;
                            return engine::Scene::Get().CreateObject("ResultsProbe", parent);
                          }};
  }

  int resultScreens = 0;
  // Starts true so that the check for false passes only if the probe ran and found the streak
  // closed.
  bool streakOpenAtResults = true;
};

// An expected stop: seconds is speed divided by slowCo, so 60 at 15 rests after 4 seconds.
struct Deceleration {
  float speed;
  float slowCo;
  float seconds;
};
// GoogleTest finds this by its name and parameter type, and prints it for a failing case in place
// of the raw bytes.
void PrintTo(const Deceleration& c, std::ostream* os) {
  *os << "from " << c.speed;
}

class RaceEndOfRunDecelerationTest : public RaceEndOfRunTest,
                                     public ::testing::WithParamInterface<Deceleration> {};

TEST_P(RaceEndOfRunDecelerationTest, TheSpeedAtTheEndPicksTheDecelerationToRest) {
  const Deceleration& c = GetParam();
  StartOneWayRun();
  EndRunAt(c.speed);
  const int frames = FramesToRest();
  EXPECT_FLOAT_EQ(craft().slowCo, c.slowCo);
  // The craft stops on a whole frame while the exact time may fall between two: 30 / 7 seconds is
  // about 257.1 frames. Hence the tolerance of one and a half frames.
  EXPECT_NEAR(frames * kFrameTime, c.seconds, 1.5f * kFrameTime);
  EXPECT_EQ(craft().speed, 0);
  EXPECT_TRUE(craft().isZeroSpeed);
}

INSTANTIATE_TEST_SUITE_P(Race, RaceEndOfRunDecelerationTest,
                         ::testing::Values(Deceleration{60, 15, 4}, Deceleration{40, 10, 4},
                                           Deceleration{30, 7, 30.0f / 7}),
                         [](const auto& info) {
                           // Test names take only letters, digits and underscores, and the speed
                           // printed as a float would bring a decimal point.
                           return "From" + std::to_string(static_cast<int>(info.param.speed));
                         });

TEST_F(RaceEndOfRunTest, ResultsAreRequestedOnceAfterTheHighSpeedStreakCloses) {
  StartOneWayRun();
  CountResultScreens();
  HoldSpeed(30, 10);
  // The streak must be open here, or finding it closed at the results would prove nothing.
  ASSERT_TRUE(run().yuksekHiz);
  EndRunAt(30);
  FramesToRest();
  EXPECT_EQ(resultScreens, 1);
  EXPECT_FALSE(streakOpenAtResults) << "the streak is paid only once it closed";
  EXPECT_GT(run().highSpeedTimer, 0);
  StepSeconds(5);
  EXPECT_EQ(resultScreens, 1) << "resting for many frames asks for no second results screen";
  EXPECT_TRUE(craft().isZeroSpeed);
  EXPECT_EQ(craft().speed, 0);
}

struct Outcome {
  const char* name;
  // A pointer to member lets one test body set whichever flag the case names.
  bool PlaneController::*flag;
  const char* overlay;  // shown on the HUD, or null
  bool finishCamera;
  bool victoryCue;
};
void PrintTo(const Outcome& c, std::ostream* os) {
  *os << c.name;
}

class RaceEndOfRunOutcomeTest : public RaceEndOfRunTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(RaceEndOfRunOutcomeTest, TheOutcomeIsShownOnceAndTheControlsLeave) {
  const Outcome& c = GetParam();
  StartOneWayRun();
  // TakeCues returns what has gathered since the last call, so this drops the cues of the start.
  TakeCues();
  craft().*c.flag = true;
  craft().isFinal = true;
  Step();
  EXPECT_FALSE(run().controlCanvas->activeSelf());
  // With a null overlay the left side of the && is false, so the name is not compared and the
  // three overlays must be off.
  for (engine::GameObject* overlay : {run().crack, run().timeIsUp, run().unFinishStar})
    EXPECT_EQ(overlay->activeSelf(), c.overlay && overlay->name() == c.overlay) << overlay->name();
  EXPECT_EQ(run().finishCam->enabled(), c.finishCamera);
  if (c.finishCamera) {
    EXPECT_FALSE(run().headCamera->enabled() || run().topCamera->enabled());
  }
  const auto cues = TakeCues();
  EXPECT_EQ(std::count(cues.begin(), cues.end(), "victory"), c.victoryCue ? 1 : 0);
  // The flags stay set through these frames, so a cue played per frame would show up here.
  Step(30);
  EXPECT_THAT(TakeCues(), ::testing::Not(::testing::Contains("victory"))) << "shown once";
}

INSTANTIATE_TEST_SUITE_P(
    Race, RaceEndOfRunOutcomeTest,
    ::testing::Values(Outcome{"Crash", &PlaneController::isCrash, "crack", false, false},
                      Outcome{"TimeUp", &PlaneController::isTimeUp, "timeIsUp", false, false},
                      Outcome{"Finish", &PlaneController::isFinish, nullptr, true, true},
                      Outcome{"TooFewStars", &PlaneController::isUnFinish, "unFinishStar", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceEndOfRunTest, AWreckRidingAVehicleIsLetGoOnceTwelveBehindTheCraftsLine) {
  StartOneWayRun();
  // What a fatal hit leaves: the craft rides the vehicle it hit, which now stands on the road.
  game::Vehicle& wreck = PlaceVehicle(0, {0, -6.2f, 0}, 1, 0);
  craft().transform().SetParent(&wreck.transform());
  craft().isCrash = true;
  craft().isFinal = true;
  craft().speed = 20;
  float lastZOnTheWreck = 0;
  // The loop runs on after the release until the craft has stopped, so the resting place also
  // shows whether it drifted once let go.
  for (int frame = 0; frame < 600 && craft().speed > 0; ++frame) {
    Step();
    // Recorded only while the craft still rides the wreck, which leaves the position of the last
    // frame before the release.
    if (craft().transform().parent() == &wreck.transform())
      lastZOnTheWreck = craft().transform().position().z;
  }
  EXPECT_EQ(craft().transform().parent(), nullptr) << "back under the parent it started with";
  EXPECT_GE(lastZOnTheWreck, -12);
  const float restingZ = craft().transform().position().z;
  EXPECT_LT(restingZ, -12);
  EXPECT_GT(restingZ, -13) << "let go at once, not carried further";
  StepSeconds(1);
  EXPECT_FLOAT_EQ(craft().transform().position().z, restingZ);
}

}  // namespace
}  // namespace game
