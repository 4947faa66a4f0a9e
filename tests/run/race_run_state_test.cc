/*
 * Plays whole races frame by frame through the race fixture and checks the state the run keeps:
 * streak timers, score, difficulty, combo window, nitro, pause and the draw order of its panels. A
 * test starts a race with a stored mode, puts the craft or the run's fields into the wanted state,
 * steps time and reads the fields and HUD objects back. The timing sums assume 60 frames a second.
 * Values set by hand have to come after the race starts, and a frame has to pass before the run
 * reacts to them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_draw_item.h"
#include "platform/ui/ui_system.h"
#include "race_helpers.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/plane_trigger.h"
#include "services/settings_keys.h"

namespace game {
namespace {

using testing_support::RaceFlightTest;

class RaceRunStateTest : public RaceFlightTest {
 protected:
  // Leaves the craft at x 0, y 0 with its collider off, so no crash can end the run and no
  // opposite-lane streak is open at the start.
  void StartRun(int mod) {
    StartRace([mod] { Write(kMod.key, mod); });
    FlyAtSafeHeight();
    MakeCraftUntouchable();
  }
  // Where the object's image or label comes in the UI's draw order; -1 when it is not drawn.
  int DrawOrder(const engine::GameObject& object) {
    // Callers step a frame after switching objects on, so that the list they search reflects the
    // change.
    const std::vector<engine::UiDrawItem>& items = runtime().ui().DrawList();
    for (size_t i = 0; i < items.size(); ++i) {
      // An item without an image is taken to hold a label. Both are cast to their common base so
      // that one comparison of owners serves for either.
      const engine::Component* drawn = items[i].image ? static_cast<const engine::Component*>(items[i].image)
                                                      : static_cast<const engine::Component*>(items[i].label);
      if (&drawn->gameObject() == &object) return static_cast<int>(i);
    }
    return -1;
  }
};

// The speed is the craft's own, a quarter of what the gauge shows.
struct ShownSpeed {
  float speed;
  bool streak;
};
void PrintTo(const ShownSpeed& c, std::ostream* os) {
  *os << "speed " << c.speed;
}

class RaceHighSpeedThresholdTest : public RaceRunStateTest,
                                   public ::testing::WithParamInterface<ShownSpeed> {};

// The text is cut to a whole number but the streak is judged on the uncut value: 25.01 gives
// 100.04, which reads "100" and still starts a streak, while 25 gives exactly 100 and does not.
TEST_P(RaceHighSpeedThresholdTest, AStreakStartsOnlyAboveAShownHundred) {
  StartRun(1);
  HoldSpeed(GetParam().speed, 1);
  EXPECT_EQ(run().hizText->text(), "100");
  EXPECT_EQ(run().yuksekHiz, GetParam().streak);
  EXPECT_EQ(run().highSpeedContainer->activeSelf(), GetParam().streak);
  EXPECT_EQ(craft().trailAnim->GetBool("Trail"), GetParam().streak);
}

INSTANTIATE_TEST_SUITE_P(Race, RaceHighSpeedThresholdTest,
                         ::testing::Values(ShownSpeed{25, false}, ShownSpeed{25.01f, true}));

// The craft accelerates before the HUD refreshes, so the gauge always shows this frame's speed.
TEST_F(RaceRunStateTest, TheShownSpeedIsFourTimesThisFramesSpeed) {
  StartRun(1);
  SetThrottle(1);
  float previous = craft().speed;
  int accelerating = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    ASSERT_FLOAT_EQ(run().hiz, 4 * craft().speed) << "frame " << frame;
    EXPECT_EQ(run().hizText->text(), engine::IntText(engine::TruncateToInt(run().hiz)).view());
    // Counts the frames in which the speed rose. At a constant speed, a gauge lagging one frame
    // behind would pass the equality above too, so the test needs over 100 changing frames of the
    // 120.
    accelerating += craft().speed > previous ? 1 : 0;
    previous = craft().speed;
  }
  EXPECT_GT(accelerating, 100) << "the speed changed from frame to frame";
}

TEST_F(RaceRunStateTest, HighSpeedStreaksCountOnlyOnceTheyClose) {
  StartRun(1);
  // Speed 30 shows as 120, above the limit of 100, and 204 frames at 60 a second make 3.4 s.
  HoldSpeed(30, 204);  // 3.4 s
  EXPECT_NEAR(run().hsTimer, 3.4f, 1e-3f);
  EXPECT_EQ(run().highSpeedTimer, 0) << "an open streak is not counted yet";
  // Speed 20 shows as 80. One frame below the limit is enough to move hsTimer into highSpeedTimer
  // and set it back to 0.
  HoldSpeed(20, 1);
  EXPECT_FALSE(run().yuksekHiz);
  EXPECT_FALSE(run().highSpeedContainer->activeSelf());
  EXPECT_EQ(run().hsTimer, 0);
  HoldSpeed(30, 120);  // 2 s
  HoldSpeed(20, 1);
  // The total adds up closed streaks: 3.4 s and 2 s. The tolerance covers the rounding of hundreds
  // of small float additions.
  EXPECT_NEAR(run().highSpeedTimer, 5.4f, 1e-3f);
}

struct OppositeLane {
  int mod;
  bool streak;
};
void PrintTo(const OppositeLane& c, std::ostream* os) {
  *os << "mod " << c.mod;
}

class RaceOppositeLaneTest : public RaceRunStateTest, public ::testing::WithParamInterface<OppositeLane> {};

TEST_P(RaceOppositeLaneTest, FlyingLowOnTheLeftIsAStreakOnlyWithOncomingTraffic) {
  StartRun(GetParam().mod);
  // Inside both limits of the streak, x below -0.5 and y below -3. It has to follow StartRun,
  // which puts the craft at y 0.
  craft().transform().SetPosition({-3, -4, 0});
  Step(60);
  EXPECT_EQ(run().tersSerit, GetParam().streak);
  EXPECT_EQ(run().tersSeritContainer->activeSelf(), GetParam().streak);
  EXPECT_NEAR(run().tsTimer, GetParam().streak ? 1.0f : 0.0f, 1e-3f);
  // Only the height changes, so it is the climb above -3 that closes the streak and moves its
  // second into tersSeritTimer.
  craft().transform().SetPosition({-3, 0, 0});
  Step();
  EXPECT_FALSE(run().tersSerit);
  EXPECT_NEAR(run().tersSeritTimer, GetParam().streak ? 1.0f : 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Race, RaceOppositeLaneTest,
                         ::testing::Values(OppositeLane{1, false}, OppositeLane{2, true}),
                         [](const auto& info) { return info.param.mod == 1 ? "OneWay" : "TwoWay"; });

struct ScoreRate {
  float speed;  // a quarter of the speed shown
  float perSecond;
};
void PrintTo(const ScoreRate& c, std::ostream* os) {
  *os << "speed " << c.speed;
}

class RaceScoreRateTest : public RaceRunStateTest, public ::testing::WithParamInterface<ScoreRate> {};

TEST_P(RaceScoreRateTest, ScoreGrowsWithTheShownSpeedAboveSixty) {
  StartRun(1);
  const float before = run().score;
  // Sixty frames are one second, so the score gained is the rate per second itself.
  HoldSpeed(GetParam().speed, 60);
  EXPECT_NEAR(run().score - before, GetParam().perSecond, 0.01f);
}

// The rate is the shown speed divided by 15: 150 gives 10 and 61 gives about 4.07. At exactly 60
// nothing is added, so the rate jumps from 0 to about 4 at the limit instead of growing from zero.
INSTANTIATE_TEST_SUITE_P(Race, RaceScoreRateTest,
                         ::testing::Values(ScoreRate{37.5f, 10}, ScoreRate{15, 0},
                                           ScoreRate{15.25f, 61.0f / 15}));

TEST_F(RaceRunStateTest, DifficultyRisesOneStepPerFrameUpToTheTopStep) {
  StartRun(1);
  // Just past the 8000 threshold, so five steps are due at once. The first frame takes only one,
  // from 1 to 2, and doubles scoreToNext from 500 to 1000; the next four frames go through 2000,
  // 4000 and 8000 to 16000.
  run().score = 8001;
  Step();
  EXPECT_EQ(run().zorluk, 2);
  EXPECT_EQ(run().scoreToNext, 1000);
  Step(4);
  EXPECT_EQ(run().zorluk, 6);
  EXPECT_EQ(run().scoreToNext, 16000);
  // Far above 16000, so only the cap at step 6 can hold the difficulty here.
  run().score = 1e6f;
  Step(5);
  EXPECT_EQ(run().zorluk, 6);
  EXPECT_EQ(run().scoreToNext, 16000);
}

TEST_F(RaceRunStateTest, ComboWindowStaysOpenWhileNearMissesComeWithinThreeSeconds) {
  StartRun(1);
  // What the first near miss leaves behind.
  run().isCombo = true;
  run().comboContainer->SetActive(true);
  // Leaves about 0.5 s of the 3 s window, so the combo is still open when the next near miss is
  // flagged.
  StepSeconds(2.5f);
  ASSERT_TRUE(run().isCombo);
  run().isAgainCombo = true;
  Step();
  EXPECT_FALSE(run().isAgainCombo);
  // Exactly 3 and not a frame less, because the window drains first and is refilled afterwards in
  // the same frame.
  EXPECT_FLOAT_EQ(run().comboTime, 3) << "a further near miss restarts the window";
  StepSeconds(2.9f);
  EXPECT_TRUE(run().isCombo) << "5.4 s after it opened, 2.9 s after the last near miss";
  EXPECT_TRUE(run().comboContainer->activeSelf());
  StepSeconds(0.15f);
  EXPECT_FALSE(run().isCombo);
  EXPECT_FALSE(run().comboContainer->activeSelf());
  // Closing the window also refills it, so the next combo starts with the full 3 s.
  EXPECT_FLOAT_EQ(run().comboTime, 3);
}

TEST_F(RaceRunStateTest, HeldNitroRunsOutAfterFiveSecondsAndStaysOffWhileStillHeld) {
  StartRun(1);
  PressNitro();
  // No frame has passed yet: the press itself switches the boost on.
  EXPECT_TRUE(run().isNos);
  EXPECT_TRUE(craft().speedParticle->activeSelf());
  StepSeconds(4.9f);
  EXPECT_TRUE(run().isNos);
  // Brings the boost to 5.1 s, just past the tank's five seconds. The last frame's drain is not
  // clamped, which is why nosTime ends below zero.
  StepSeconds(0.2f);
  EXPECT_FALSE(run().isNos);
  EXPECT_LT(run().nosTime, 0);
  EXPECT_FALSE(PlaneTrigger::Instance->nosObje->activeSelf()) << "the flame goes with the boost";
  EXPECT_TRUE(craft().speedParticle->activeSelf()) << "the speed lines stay until the button is let go";
  Step(30);
  EXPECT_FALSE(run().isNos) << "held on an empty tank";
  ReleaseNitro();
  EXPECT_FALSE(craft().speedParticle->activeSelf());
  // Pressing again on an empty tank boosts for one frame only.
  PressNitro();
  // The press does not look at the tank; the next frame's update finds it empty and switches the
  // boost off.
  EXPECT_TRUE(run().isNos);
  Step();
  EXPECT_FALSE(run().isNos);
}

// Everything that moves on its own, to compare before and after a pause.
struct Motion {
  float speed;
  glm::vec3 craft;
  float road;
  std::vector<glm::vec3> vehicles;
  std::vector<engine::GameObject*> tiles;
  float score;
  float nosTime;

  // Compares every member exactly, without tolerance, which suits values that must not be touched
  // at all. The vectors also differ when a vehicle appears or goes, or when a road tile is swapped
  // for another.
  bool operator==(const Motion&) const = default;
};

TEST_F(RaceRunStateTest, HeldBackKeyPausesAndFreezesTheRunWhileTimedSequencesGoOn) {
  StartRace([] {
    Write(kMod.key, 2);
    Write(kCamera.key, 1);  // the top camera, which nothing but the shake moves
  });
  FlyAtSafeHeight();
  MakeCraftUntouchable();
  SetThrottle(1);
  StepSeconds(6);
  ASSERT_FALSE(ActiveVehicles().empty()) << "traffic to watch";
  // With the boost on, nosTime would drain in a running race, so its standing still later really
  // shows the pause.
  run().isNos = true;
  auto motion = [this] {
    Motion m{craft().speed,
             craft().transform().position(),
             road().transform().position().z,
             {},
             road().activeTiles,
             run().score,
             run().nosTime};
    for (engine::GameObject* vehicle : ActiveVehicles())
      m.vehicles.push_back(vehicle->transform().position());
    return m;
  };

  // The key stays down until it is released further below, so each frame in between sees it held.
  runtime().input().SetKey(engine::Key::Escape, true);
  Step();
  ASSERT_TRUE(run().isPaused);
  EXPECT_TRUE(run().pauseMenu->activeSelf());
  // Taken after the frame that paused, so whatever still moved in that frame is already included.
  const Motion paused = motion();
  engine::Transform& camera = run().topCamera->transform();
  const glm::vec3 home = camera.position();
  run().StartSequence(run().Shake());
  Step();
  EXPECT_NE(camera.position(), home) << "the shake runs while paused";
  StepSeconds(2);
  EXPECT_TRUE(run().isPaused) << "holding the back key while paused changes nothing";
  EXPECT_TRUE(run().pauseMenu->activeSelf());
  EXPECT_TRUE(motion() == paused) << "craft, road, traffic, score and nitro stand still";
  EXPECT_EQ(camera.position(), home) << "the shake ended and put the camera back";
  // The run reacts to the key being down, not to the moment it goes down, so resuming alone is not
  // enough to get going.
  Tap("pauseMenu/Resume");
  Step();
  EXPECT_TRUE(run().isPaused) << "resumed with the back key still held, the run pauses again at once";

  runtime().input().SetKey(engine::Key::Escape, false);
  Step();
  Tap("pauseMenu/Resume");
  Step(10);
  EXPECT_FALSE(run().isPaused);
  EXPECT_FALSE(run().pauseMenu->activeSelf());
  // The road travels towards negative z, so a smaller z than at the pause means it is moving.
  EXPECT_LT(road().transform().position().z, paused.road) << "the road moves again";
}

struct StoredMode {
  int mod;
  bool oncoming;
};
void PrintTo(const StoredMode& c, std::ostream* os) {
  *os << "mod " << c.mod;
}

class RaceStoredModeTest : public RaceRunStateTest, public ::testing::WithParamInterface<StoredMode> {};

TEST_P(RaceStoredModeTest, OnlyTwoWayBringsOncomingTrafficAndNoEndlessModeHasAMission) {
  StartRun(GetParam().mod);
  EXPECT_EQ(run().mod, GetParam().mod);
  EXPECT_FALSE(run().isGorevTime);
  EXPECT_FALSE(run().levelCanvas->activeSelf());
  EXPECT_EQ(run().isHasTers, GetParam().oncoming);
  SetThrottle(1);
  // Counts sightings, not vehicles: one that stays active for five seconds is counted five times.
  int seen = 0, oncoming = 0;
  for (int second = 0; second < 20; ++second) {
    StepSeconds(1);
    for (engine::GameObject* vehicle : ActiveVehicles()) {
      ++seen;
      oncoming += vehicle->GetComponent<Vehicle>()->speed < 0 ? 1 : 0;
    }
  }
  // Without enough traffic, a count of zero oncoming vehicles would prove nothing for the one-way
  // modes.
  ASSERT_GT(seen, 50);
  EXPECT_EQ(oncoming > 0, GetParam().oncoming) << oncoming << " oncoming of " << seen;
}

// Mode 7 is stored and kept as it is, and behaves like one-way: no mission and no oncoming
// traffic.
INSTANTIATE_TEST_SUITE_P(Race, RaceStoredModeTest,
                         ::testing::Values(StoredMode{7, false}, StoredMode{1, false}, StoredMode{2, true}),
                         [](const auto& info) { return "Mod" + std::to_string(info.param.mod); });

// The combo counter and the bonus pop-ups come over the career panel, never under it.
TEST_F(RaceRunStateTest, ThePopUpsDrawAboveTheCareerPanel) {
  StartRace([] { Write(kMod.key, 0); });
  run().levelCanvas->SetActive(true);
  for (engine::GameObject* popUp :
       {run().comboContainer, run().scoreComboObj, run().timeComboObj, run().checkTimeObj})
    popUp->SetActive(true);
  Step();
  const int panel = DrawOrder(*run().levelCanvas);
  // A panel that is not drawn would give -1, and any drawn pop-up would then pass as lying above
  // it.
  ASSERT_GE(panel, 0);
  for (const engine::Label* popUp : {run().comboText, run().scoreCombo, run().timeCombo, run().checkTime})
    EXPECT_GT(DrawOrder(popUp->gameObject()), panel) << popUp->gameObject().name();
}

// The yellow count is lost against a pale sky on its own: it stands on a dark plate drawn under it.
TEST_F(RaceRunStateTest, TheComboCountStandsOnADarkPlate) {
  StartRace([] { Write(kMod.key, 0); });
  run().comboContainer->SetActive(true);
  Step();
  const engine::Image* plate = run().comboContainer->GetComponent<engine::Image>();
  ASSERT_NE(plate, nullptr);
  // The plain mean of red, green and blue: a colour of 0.1, 0.1 and 0.4 gives 0.2 and counts as
  // dark. The w component is the opacity, checked apart because a dark but faint plate would let
  // the sky through.
  const float lightness = (plate->color.x + plate->color.y + plate->color.z) / 3;
  EXPECT_LT(lightness, 0.3f);
  EXPECT_GE(plate->color.w, 0.6f);
  const int behind = DrawOrder(*run().comboContainer);
  ASSERT_GE(behind, 0);
  EXPECT_GT(DrawOrder(run().comboText->gameObject()), behind);
}

}  // namespace
}  // namespace game
