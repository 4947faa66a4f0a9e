/*
 * Career runs are driven here frame by frame through the shared race fixture, and the run's own
 * fields, HUD texts and objects are read back. A level is stored in the settings before the race
 * starts, and the run takes its countdown, star target, traffic and gates from there. Gates and
 * obstacles are then fed straight to the trigger handler, so most tests need no flying. The last
 * test flies a whole level with a simple autopilot instead. Expected times depend on counting
 * frames: sixty steps take one second off the clock, and starting the race has already used one of
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "menu/mod_ekran.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "run/object_pooler.h"
#include "run/plane_trigger.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

class CareerTest : public testing_support::RaceTest {
 protected:
  // As the mode screen does: the mission panel computes the stored level, then the go button writes
  // the mode.
  void StartLevel(int level) {
    // The settings go in through the callback because the run picks them up as it starts; the
    // craft can only be moved once StartRace has returned.
    StartRace([level] {
      Write(kLevel.key, level);
      // Has to follow the write of kLevel: this temporary panel is handed no level, so the setting
      // is the only way the level reaches it.
      ModEkran().GorevHesap();
      Write(kMod.key, 0);
    });
    // Above the road blocks and below the gantry beams, so only the gates can reach the craft.
    craft().transform().SetPosition({0, 0, 0});
  }

  // The gates ride the road mover, found there even once passed and hidden.
  engine::GameObject* Gate(std::string_view name) {
    return scene().FindPath(std::string("tileManager/") + std::string(name));
  }

  // Calls the handler directly with the gate's collider, so the craft's position and speed play no
  // part. A failed ASSERT leaves only this helper, and the calling test carries on.
  void EnterGate(std::string_view name) {
    engine::GameObject* gate = Gate(name);
    ASSERT_NE(gate, nullptr) << name;
    PlaneTrigger::Instance->OnTriggerEnter(*gate->GetComponent<engine::BoxCollider>());
  }
};

// One row of the level ladder: the stored level and what the run must show for it right after the
// start.
struct MissionCase {
  int level;
  // Seconds on the clock before the first frame is taken off.
  float startTime;
  const char* checkPointText;
  int stars;
  const char* starText;
  bool oncoming;
};

class CareerMissionTest : public CareerTest, public ::testing::WithParamInterface<MissionCase> {};

TEST_P(CareerMissionTest, SetsTheCountdownTheHudAndTheGatesOfTheLevel) {
  const MissionCase& c = GetParam();
  StartLevel(c.level);

  EXPECT_TRUE(run().isGorevTime);
  EXPECT_TRUE(run().levelCanvas->activeSelf());
  EXPECT_EQ(run().oynananLevel, c.level);
  // The first frame has already counted down.
  EXPECT_FLOAT_EQ(run().kalanTime + kFrameTime, c.startTime);
  EXPECT_EQ(run().checkTime->text(), c.checkPointText);
  EXPECT_EQ(run().gorevStar, c.stars);
  EXPECT_EQ(run().UnFinishText->text(), "Collect " + std::to_string(c.stars));
  EXPECT_EQ(run().kalanStarText->text(), c.starText);
  EXPECT_EQ(run().isHasTers, c.oncoming);

  // Both gates ride the road: the checkpoint half-way at -6, the finish at the full distance at -7.
  const float road = run().zeroP->position().z;
  const float distance = ModEkran::distanceG;
  for (auto [name, depth, height] :
       {std::tuple{"CheckPointLine", distance / 2, -6.0f}, std::tuple{"FinishLine", distance, -7.0f}}) {
    engine::GameObject* gate = Gate(name);
    ASSERT_NE(gate, nullptr) << name;
    EXPECT_EQ(gate->transform().parent(), &run().tileManager->transform()) << name;
    // Depth is measured from zeroP rather than from the world origin, so road already travelled
    // does not count.
    EXPECT_FLOAT_EQ(gate->transform().position().z - road, depth) << name;
    EXPECT_FLOAT_EQ(gate->transform().position().y, height) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CareerMissionTest,
    ::testing::Values(
        MissionCase{1, 41.8f, "+34.2s", 2, "0/2", false}, MissionCase{2, 40.15f, "+32.85s", 3, "0/3", false},
        MissionCase{3, 38.5f, "+31.5s", 4, "0/4", false}, MissionCase{4, 36.85f, "+30.15s", 5, "0/5", false},
        MissionCase{5, 35.2f, "+28.8s", 6, "0/6", false}, MissionCase{6, 33.55f, "+27.45s", 7, "0/7", true},
        MissionCase{7, 31.9f, "+26.1s", 8, "0/8", true}, MissionCase{8, 30.25f, "+24.75s", 8, "0/8", true},
        MissionCase{9, 28.6f, "+23.4s", 8, "0/8", true}, MissionCase{10, 26.95f, "+22.05s", 8, "0/8", true},
        MissionCase{11, 25.3f, "+20.7s", 8, "0/8", true}, MissionCase{12, 24.75f, "+20.25s", 8, "0/8", true},
        MissionCase{250, 24.75f, "+20.25s", 8, "0/8", true}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(CareerTest, ARunWithoutAPlayedLevelCountsAsLevelOne) {
  StartRace([] { Write(kMod.key, 0); });
  EXPECT_EQ(run().oynananLevel, 1);
  EXPECT_FALSE(run().isHasTers);
  EXPECT_TRUE(run().isGorevTime);
}

TEST_F(CareerTest, ATamperedPlayedLevelCountsAsTheNearestLevelOfTheLadder) {
  for (auto [stored, playedAs] :
       {std::pair{-2, 1}, std::pair{0, 1}, std::pair{INT_MAX, kHighestCareerLevel}}) {
    SCOPED_TRACE(stored);
    // The init-capture copies the value because C++17 does not let a lambda capture a structured
    // binding by name.
    StartRace([stored = stored] {
      Write(kMod.key, 0);
      Write(kOynananLevel.key, stored);
    });
    EXPECT_EQ(run().oynananLevel, playedAs);
  }
}

TEST_F(CareerTest, TheCheckPointAddsOneSecondAtOnceAndTheRestASecondLater) {
  StartLevel(1);
  const float start = run().kalanTime;
  // Gives back the time the stepped frames took off the clock, leaving only what the checkpoint
  // added.
  auto added = [&](int frames) { return run().kalanTime + static_cast<float>(frames) * kFrameTime - start; };

  EnterGate("CheckPointLine");
  EXPECT_FALSE(Gate("CheckPointLine")->activeSelf());
  EXPECT_TRUE(run().checkTimeObj->activeSelf());
  EXPECT_FLOAT_EQ(added(0), 1);

  Step(59);
  EXPECT_NEAR(added(59), 1, 1e-4);
  EXPECT_TRUE(run().checkTimeObj->activeSelf());
  Step(1);
  // The bonus totals 34.2 s including the second given at once, so 33.2 s arrive on the sixtieth
  // frame.
  EXPECT_NEAR(added(60), 34.2, 1e-4);
  EXPECT_FALSE(run().checkTimeObj->activeSelf());
}

TEST_F(CareerTest, TheCountdownShowsTheRoadAndTimeLeft) {
  StartLevel(1);
  // At rest the road stands still, so the distance flown is what the test sets.
  craft().speed = 0;
  Step(59);
  // The start frame plus 59 more make one second: 41.8 - 1 = 40.8.
  EXPECT_NEAR(run().kalanTime, 40.8, 1e-4);
  EXPECT_EQ(run().kalanTimeText->text(), "40.8");
  EXPECT_EQ(run().kalanYolText->text(), "2.4km");

  // Half the road flown.
  run().zeroP->SetPosition({0, 0, -1200});
  Step();
  EXPECT_FLOAT_EQ(run().yolSlider->value(), 50);
  EXPECT_EQ(run().kalanYolText->text(), "1.2km");
}

TEST_F(CareerTest, TheCountdownStandsStillWhilePaused) {
  StartLevel(1);
  run().PauseMenu();
  const float left = run().kalanTime;
  const std::string shown = run().kalanTimeText->text();
  Step(120);
  // Exact equality is meant: not even a rounding-sized step may come off while paused.
  EXPECT_EQ(run().kalanTime, left);
  EXPECT_EQ(run().kalanTimeText->text(), shown);

  run().Resume();
  Step(60);
  EXPECT_NEAR(run().kalanTime, left - 1, 1e-4);
}

TEST_F(CareerTest, RunningOutOfTimeEndsTheRunAndFreezesTheCountdown) {
  StartLevel(1);
  // Just over one frame of 1/60 s: the first step leaves about 0.003 s and the run goes on, the
  // second crosses zero and ends it.
  run().kalanTime = 0.02f;
  Step();
  EXPECT_FALSE(craft().isFinal);
  Step();
  EXPECT_TRUE(craft().isTimeUp);
  EXPECT_TRUE(craft().isFinal);
  EXPECT_FALSE(craft().isCrash);

  const float left = run().kalanTime;
  const std::string shown = run().kalanTimeText->text();
  Step(60);
  EXPECT_EQ(run().kalanTime, left);
  EXPECT_EQ(run().kalanTimeText->text(), shown);
  EXPECT_TRUE(run().timeIsUp->activeSelf());
  EXPECT_FALSE(run().controlCanvas->activeSelf());
  EXPECT_LT(craft().speed, 10);
}

TEST_F(CareerTest, TheCountdownFreezesOnceTheRunHasEndedInACrash) {
  StartLevel(1);
  engine::GameObject& block = scene().CreateObject("Block");
  block.SetTag("Engel");
  PlaneTrigger::Instance->OnTriggerEnter(block.AddComponent<engine::BoxCollider>());
  // Fatal on purpose, since a clock check means nothing unless the block has ended the run.
  ASSERT_TRUE(craft().isCrash);

  const float left = run().kalanTime;
  Step(60);
  EXPECT_EQ(run().kalanTime, left);
  EXPECT_FALSE(craft().isTimeUp);
}

TEST_F(CareerTest, TheFinishWithTooFewStarsShowsHowManyToCollect) {
  StartLevel(9);
  // One short of the 8 that level 9 asks for, the closest miss there is.
  run().toplananStar = 7;
  EnterGate("FinishLine");
  EXPECT_TRUE(craft().isUnFinish);
  EXPECT_FALSE(craft().isFinish);
  Step();
  EXPECT_TRUE(run().unFinishStar->activeSelf());
  // The text names the level's whole target, not the one star still missing.
  EXPECT_EQ(run().UnFinishText->text(), "Collect 8");
}

// A pilot who does what the key help says: dives a little and steers for the stars. Level 1's
// target is within reach, and the traffic below never touches the craft at that height.
TEST_F(CareerTest, APilotWhoDivesForTheStarsPassesLevelOne) {
  StartLevel(1);
  SetThrottle(1);
  constexpr float kDiveHeight = -3.7f;
  // The limit of 7200 frames is 120 s, beyond the 76 s level 1 can grant, so a run that never ends
  // fails the test instead of hanging it.
  for (int frame = 0; frame < 120 * 60 && !craft().isFinal; ++frame) {
    const glm::vec3 at = craft().transform().position();
    // With no star ahead the aim stays at the craft's own x, which centres the stick sideways.
    float aimX = at.x;
    float nearest = 1e9f;
    for (engine::GameObject* pickup : ObjectPooler::Instance->pooledObjects) {
      const glm::vec3 star = pickup->transform().position();
      // Skips pickups that are hidden, are not stars, lie behind the craft or are farther than the
      // best so far, so the loop ends on the closest star ahead.
      if (!pickup->activeInHierarchy() || !pickup->CompareTag("Star") || star.z < at.z || star.z > nearest)
        continue;
      nearest = star.z;
      aimX = star.x;
    }
    // The stick follows the distance to the aim: 0.2 off gives 0.4, and 0.5 or more gives full
    // deflection. Easing off near the aim keeps the craft from swinging across it.
    SetJoystick(
        {std::clamp((aimX - at.x) * 2, -1.0f, 1.0f), std::clamp((kDiveHeight - at.y) * 2, -1.0f, 1.0f)});
    Step();
  }
  EXPECT_TRUE(craft().isFinish) << run().toplananStar << " of " << run().gorevStar << " stars, "
                                << run().kalanTime << " s left";
  // Full health shows that the pass came from flying clear of the traffic, not from surviving
  // hits.
  EXPECT_EQ(run().health, 3) << "nothing hit the craft at that height";
}

}  // namespace
}  // namespace game
