/*
 * Hands tagged colliders straight to PlaneTrigger's entry handler and checks what that does to the
 * run, the craft, the HUD and the sound cues. PlaneTriggerTest starts a race, parks the craft at
 * the origin and offers helpers to make a tagged volume, enter it and drain the recorded sounds. A
 * parameterised table checks the immediate outcome for each listed tag, and the longer tests step
 * frames to follow popups, the explosion and smoke, and the wreck. An entry is a plain call, so no
 * frame passes unless a test steps, and sounds must be drained between phases for the cue lists to
 * stay separate.
 */
#include "run/plane_trigger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "menu/mod_ekran.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "services/ses_obje.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// These are the values stored under kMod: near misses pay countdown time in mode 0 and score in
// mode 1.
constexpr int kCareer = 0;
constexpr int kEndless = 1;

class PlaneTriggerTest : public testing_support::RaceTest {
 protected:
  // Career runs play the level 1 mission: 2 stars, 76 s.
  void StartRun(int mode) {
    // The level is stored before GorevHesap is called, so that the mission belongs to level 1; the
    // finish and star tests depend on its target of 2 stars.
    StartRace([mode] {
      Write(kMod.key, mode);
      Write(kLevel.key, 1);
      ModEkran().GorevHesap();
    });
    // Above the road blocks and below the gantry beams: only what a test hands the craft reaches it.
    craft().transform().SetPosition({0, 0, 0});
    // Throws away the cues recorded while the race was starting, so the next TakeSounds returns
    // what the test itself caused.
    TakeSounds();
  }

  // A small tagged volume well off the road, on a layer that meets nothing, so it reaches the craft
  // only when a test hands it over.
  engine::BoxCollider& Thing(std::string tag, glm::vec3 position = {30, 30, 300}) {
    // The tag doubles as the object's name and must be used here first, because the next line
    // moves the string away.
    engine::GameObject& object = scene().CreateObject(tag);
    object.SetTag(std::move(tag));
    object.transform().SetPosition(position);
    return object.AddComponent<engine::BoxCollider>();
  }

  // Calls the handler directly instead of waiting for a physics step, so the results can be read
  // on the very next line.
  void Enter(engine::BoxCollider& other) { PlaneTrigger::Instance->OnTriggerEnter(other); }

  // A pass through a "Makas" volume at the given shown speed.
  void NearMiss(engine::BoxCollider& zone, float hiz = 100) {
    // The shown speed is written right before the entry because the near-miss rule depends on it:
    // the table has 100 counting and 99 doing nothing.
    run().hiz = hiz;
    Enter(zone);
  }

  // Cues in order, with "stop" wherever the shared source was stopped.
  std::vector<std::string> TakeSounds() {
    // Stops are matched against the id of the shared source, so a stop on another source does not
    // show up in the list. One-shots are taken from whichever source played them.
    const engine::AudioSourceId shared = SesObje::Instance->myAudio->id();
    std::vector<std::string> sounds;
    for (const auto& event : sound().TakeEvents()) {
      if (event.kind == engine::RecordingAudioBackend::Event::Kind::OneShot) sounds.push_back(event.clip);
      if (event.kind == engine::RecordingAudioBackend::Event::Kind::Stop && event.source == shared)
        sounds.push_back("stop");
    }
    return sounds;
  }
};

// What one entry changed. The run starts each case at full health with nitro at 1.
struct Outcome {
  // The defaults describe an entry that changes nothing, so a table row names just the fields that
  // differ. The "Untagged" row, for instance, is simply {}.
  std::vector<std::string> sounds = {};
  int gold = 0;
  int makasCount = 0;
  int health = 3;
  int stars = 0;
  float nosTime = 1;
  float timeGain = 0;
  bool crash = false;
  bool final = false;
  bool thingActive = true;
  // Floats are compared exactly here, so a gain of 1 s must come out as precisely 1.
  bool operator==(const Outcome&) const = default;
};

// Lets GoogleTest print both outcomes field by field when a row fails.
void PrintTo(const Outcome& o, std::ostream* out) {
  *out << "{sounds:" << ::testing::PrintToString(o.sounds) << " gold:" << o.gold << " makas:" << o.makasCount
       << " health:" << o.health << " stars:" << o.stars << " nosTime:" << o.nosTime
       << " timeGain:" << o.timeGain << " crash:" << o.crash << " final:" << o.final
       << " thingActive:" << o.thingActive << "}";
}

// One row of the table: the state before the entry and the outcome after it. The name becomes part
// of the test name, so it must be unique and free of spaces and punctuation.
struct TriggerCase {
  const char* name;
  const char* tag;
  int mode;
  bool runOver;  // the time has already run out
  float hiz;
  // Health before the entry. A row that starts below 3 and loses nothing must still state it in
  // expected, as VehicleAfterTheEnd does with .health = 1, because Outcome defaults to 3.
  int health;
  Outcome expected;
};

class TriggerRuleTest : public PlaneTriggerTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerRuleTest, AppliesTheRuleOfTheEnteringTag) {
  const TriggerCase& c = GetParam();
  StartRun(c.mode);
  run().health = c.health;
  run().nosTime = 1;
  // An ended run sets isFinal before the entry, which is why the AfterTheEnd rows expect .final =
  // true even where the entry has no effect.
  craft().isTimeUp = craft().isFinal = c.runOver;
  // No frame runs between this reading and the outcome, so the countdown takes nothing and the
  // difference is what the entry itself gave. NearMissCareer therefore expects 0: its time is paid
  // later, when the popup ends.
  const float time = run().kalanTime;
  engine::BoxCollider& thing = Thing(c.tag);

  run().hiz = c.hiz;
  Enter(thing);

  // The values must follow the field order of Outcome, since they are matched by position.
  const Outcome seen{TakeSounds(),
                     run().gold,
                     PlaneTrigger::Instance->makasCount,
                     run().health,
                     run().toplananStar,
                     run().nosTime,
                     run().kalanTime - time,
                     craft().isCrash,
                     craft().isFinal,
                     thing.gameObject().activeSelf()};
  EXPECT_EQ(seen, c.expected);
}

// Shared by the obstacle row, which starts at health 3, and the vehicle row, which starts at 1: a
// crash leaves health at 0 either way. The thing that was hit stays active.
const Outcome kCrash{.sounds = {"stop", "crash"}, .health = 0, .crash = true, .final = true};

// Rows follow the order in which the rules are tried; "AfterTheEnd" rows enter once the time is up.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tags, TriggerRuleTest,
    ::testing::Values(
        TriggerCase{"Gold",                   "Gold",       kEndless, false, 100, 3, {.sounds = {"gold"}, .gold = 1, .thingActive = false}},
        TriggerCase{"NearMissEndless",        "Makas",      kEndless, false, 100, 3, {.sounds = {"makas"}, .makasCount = 1}},
        TriggerCase{"NearMissCareer",         "Makas",      kCareer,  false, 100, 3, {.sounds = {"makas"}, .makasCount = 1}},
        TriggerCase{"NearMissAtShownSpeed99", "Makas",      kEndless, false,  99, 3, {}},
        TriggerCase{"NearMissAfterTheEnd",    "Makas",      kEndless, true,  100, 3, {.final = true}},
        TriggerCase{"VehicleAtHealth3",       "Enemy",      kEndless, false, 100, 3, {.sounds = {"patlama"}, .health = 2, .thingActive = false}},
        TriggerCase{"VehicleAtHealth2",       "Enemy",      kEndless, false, 100, 2, {.sounds = {"patlama"}, .health = 1, .thingActive = false}},
        TriggerCase{"VehicleAtHealth1",       "Enemy",      kEndless, false, 100, 1, kCrash},
        TriggerCase{"VehicleAfterTheEnd",     "Enemy",      kEndless, true,  100, 1, {.health = 1, .final = true}},
        TriggerCase{"Obstacle",               "Engel",      kEndless, false, 100, 3, kCrash},
        TriggerCase{"ObstacleAfterTheEnd",    "Engel",      kEndless, true,  100, 3, {.final = true}},
        TriggerCase{"Nitro",                  "Nos",        kEndless, false, 100, 3, {.sounds = {"star"}, .nosTime = 5, .thingActive = false}},
        TriggerCase{"HeartAtHealth2",         "Kalp",       kEndless, false, 100, 2, {.sounds = {"star"}, .health = 3, .thingActive = false}},
        TriggerCase{"HeartAtHealth3",         "Kalp",       kEndless, false, 100, 3, {.thingActive = false}},
        TriggerCase{"StarAfterTheEnd",        "Star",       kCareer,  true,  100, 3, {.sounds = {"star"}, .stars = 1, .final = true, .thingActive = false}},
        TriggerCase{"CheckPointAfterTheEnd",  "CheckPoint", kCareer,  true,  100, 3, {.timeGain = 1, .final = true, .thingActive = false}},
        TriggerCase{"Finish",                 "Finish",     kCareer,  false, 100, 3, {.final = true}},
        TriggerCase{"Untagged",               "Untagged",   kEndless, false, 100, 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PlaneTriggerTest, NearMissesInTheEndlessFormScoreTheComboAtTheMomentEachPopupEnds) {
  StartRun(kEndless);
  engine::BoxCollider& zone = Thing("Makas");

  // The multiplier label runs one ahead of the combo: it reads x2 after the first pass, and x3
  // after the second, when combo is 2.
  NearMiss(zone);
  EXPECT_EQ(run().scoreCombo->text(), "+100");
  EXPECT_EQ(run().comboText->text(), "x2");
  EXPECT_TRUE(run().comboContainer->activeSelf());
  EXPECT_TRUE(run().isCombo);
  EXPECT_TRUE(run().scoreComboObj->activeSelf());

  // Six frames are 0.1 s, well within the first popup's 0.3 s, so the second pass continues the
  // combo.
  Step(6);
  NearMiss(zone);
  EXPECT_EQ(run().combo, 2);
  EXPECT_EQ(run().scoreCombo->text(), "+200");
  EXPECT_EQ(run().comboText->text(), "x3");
  EXPECT_TRUE(run().isAgainCombo);

  // The first popup ends 0.3 s after the first pass and pays for the combo as it stands then.
  Step(11);
  EXPECT_EQ(run().score, 0);
  // Frame 18 after the first pass, which is 0.3 s. The combo has reached 2 by then, so this popup
  // pays 2 x 100 = 200 although it read +100 when it appeared.
  Step(1);
  EXPECT_EQ(run().score, 200);
  EXPECT_FALSE(run().scoreComboObj->activeSelf());
  // The second popup began at frame 6 and ends at frame 24. Frame 23 still shows 200, and one
  // frame later another 2 x 100 brings the score to 400.
  Step(5);
  EXPECT_EQ(run().score, 200);
  Step(1);
  EXPECT_EQ(run().score, 400);
  EXPECT_EQ(PlaneTrigger::Instance->makasCount, 2);
}

TEST_F(PlaneTriggerTest, NearMissesInTheCareerFormAddTimeAndShowTheGainInSeconds) {
  StartRun(kCareer);
  engine::BoxCollider& zone = Thing("Makas");
  // Read before a frame has passed, so the counts given to gained are total frames since this
  // point: 17 is 6 + 6 + 5.
  const float start = run().kalanTime;
  // The countdown keeps running; what it has taken back is added to what the near misses gave.
  auto gained = [&](int frames) { return run().kalanTime + static_cast<float>(frames) * kFrameTime - start; };

  NearMiss(zone);
  EXPECT_EQ(run().timeCombo->text(), "+0.1");
  EXPECT_TRUE(run().timeComboObj->activeSelf());
  EXPECT_FALSE(run().scoreComboObj->activeSelf());
  Step(6);
  NearMiss(zone);
  EXPECT_EQ(run().timeCombo->text(), "+0.2s");
  Step(6);
  NearMiss(zone);
  EXPECT_EQ(run().timeCombo->text(), "+0.3s");
  EXPECT_EQ(run().comboText->text(), "x4");

  Step(5);
  EXPECT_NEAR(gained(17), 0, 1e-4);
  // The passes came at frames 0, 6 and 12, so the first popup ends at frame 18. It pays for the
  // combo of 3 as it stands then: 3 x 0.1 s = 0.3 s.
  Step(1);
  EXPECT_NEAR(gained(18), 0.3, 1e-4);
  EXPECT_FALSE(run().timeComboObj->activeSelf());
  // The other two popups end at frames 24 and 30 and pay 0.3 s each, which makes 0.9 s in total.
  // The score stays untouched in this mode.
  Step(12);
  EXPECT_NEAR(gained(30), 0.9, 1e-4);
  EXPECT_EQ(run().score, 0);
}

TEST_F(PlaneTriggerTest, AHitAtHealthTwoCostsAHeartAndTheVehicleAndTheNextHitIsACrash) {
  StartRun(kEndless);
  run().health = 2;
  // Known starting values, so that the loss of one vehicle and the drop in speed from 40 to 10 can
  // be checked exactly.
  road().enemyCount = 5;
  craft().speed = 40;
  const glm::vec3 where{4.5f, -6.2f, 40};
  engine::BoxCollider& first = Thing("Enemy", where);
  PlaneTrigger& trigger = *PlaneTrigger::Instance;

  Enter(first);
  EXPECT_THAT(TakeSounds(), ElementsAre("patlama"));
  EXPECT_EQ(run().health, 1);
  EXPECT_EQ(run().healthSlider->value(), 1);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_EQ(road().enemyCount, 4);
  EXPECT_EQ(craft().speed, 10);
  // The explosion has to be moved to the vehicle's own position, so the vehicle is placed away
  // from both the origin and Thing's default spot.
  EXPECT_EQ(trigger.patlamaObje->transform().position(), where);
  EXPECT_TRUE(trigger.patlamaObje->activeSelf());
  EXPECT_FALSE(trigger.dumanObje->activeSelf());

  // Explosion alone for 0.5 s, then with smoke for 0.5 s, then smoke alone for 4 s.
  Step(29);
  EXPECT_FALSE(trigger.dumanObje->activeSelf());
  Step(1);
  EXPECT_TRUE(trigger.dumanObje->activeSelf());
  EXPECT_TRUE(trigger.patlamaObje->activeSelf());
  Step(30);
  EXPECT_FALSE(trigger.patlamaObje->activeSelf());
  EXPECT_TRUE(trigger.dumanObje->activeSelf());
  // Frames 30, 60 and 300 after the hit are the three changes. The step counts stop one frame
  // short of the first and last change, then cross it, which pins the exact frame.
  Step(239);
  EXPECT_TRUE(trigger.dumanObje->activeSelf());
  Step(1);
  EXPECT_FALSE(trigger.dumanObje->activeSelf());
  EXPECT_FALSE(craft().isFinal);

  // Read afresh because the road has been running for 300 frames and its traffic may have changed
  // since the first hit.
  const int traffic = road().enemyCount;
  engine::BoxCollider& second = Thing("Enemy");
  Enter(second);
  EXPECT_THAT(TakeSounds(), ElementsAre("stop", "crash"));
  EXPECT_EQ(run().health, 0);
  EXPECT_TRUE(craft().isCrash);
  EXPECT_TRUE(craft().isFinal);
  // The vehicle crashed into stays on the road, counted, and carries the wreck.
  EXPECT_TRUE(second.gameObject().activeSelf());
  EXPECT_EQ(road().enemyCount, traffic);
  EXPECT_EQ(craft().transform().parent(), &second.transform());
}

TEST_F(PlaneTriggerTest, AnObstacleIsACrashThatLeavesTheWreckOnIt) {
  StartRun(kEndless);
  const glm::vec3 before = craft().transform().position();
  // Offset from the craft on all three axes, so that taking over the parent's position instead of
  // keeping its own would show up below.
  engine::BoxCollider& block = Thing("Engel", {1, -1, 2});

  Enter(block);
  EXPECT_THAT(TakeSounds(), ElementsAre("stop", "crash"));
  EXPECT_EQ(run().health, 0);
  EXPECT_EQ(run().healthSlider->value(), 0);
  EXPECT_TRUE(craft().isCrash);
  EXPECT_TRUE(craft().isFinal);
  EXPECT_EQ(craft().transform().parent(), &block.transform());
  // Attaching the craft must keep its world position. With the craft at the origin, its offset
  // from the block becomes (-1, 1, -2).
  const glm::vec3 after = craft().transform().position();
  EXPECT_NEAR(after.x, before.x, 1e-5);
  EXPECT_NEAR(after.y, before.y, 1e-5);
  EXPECT_NEAR(after.z, before.z, 1e-5);
  EXPECT_TRUE(block.gameObject().activeSelf());

  // The wreck rides along with what it hit.
  block.transform().SetPosition({1, -1, -3});
  // The block moved from z 2 to z -3, so the craft, still 2 behind it, goes from 0 to -5.
  EXPECT_NEAR(craft().transform().position().z, before.z - 5, 1e-5);
}

struct FinishCase {
  int collected;
  bool finish;
};

class FinishGateTest : public PlaneTriggerTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishGateTest, EndsTheRunPassedOnlyWithTheRequiredStars) {
  StartRun(kCareer);
  // The cases 1, 2 and 3 lie just below, at and above this target; with another target they would
  // no longer test the boundary.
  ASSERT_EQ(run().gorevStar, 2);
  run().toplananStar = GetParam().collected;

  Enter(Thing("Finish"));
  EXPECT_EQ(craft().isFinish, GetParam().finish);
  // Reaching the gate short of stars also ends the run, but as unfinished, so exactly one of the
  // two flags is set.
  EXPECT_EQ(craft().isUnFinish, !GetParam().finish);
  EXPECT_TRUE(craft().isFinal);
  EXPECT_FALSE(craft().isCrash);
}

INSTANTIATE_TEST_SUITE_P(Stars, FinishGateTest,
                         ::testing::Values(FinishCase{1, false}, FinishCase{2, true}, FinishCase{3, true}));

TEST_F(PlaneTriggerTest, TheGatesStillRegisterAfterACrash) {
  StartRun(kCareer);
  Enter(Thing("Engel"));
  ASSERT_TRUE(craft().isCrash);
  // Enough stars for the gate to count as passed, so a false isFinish below could not be blamed on
  // the star rule.
  run().toplananStar = 2;
  const float time = run().kalanTime;

  engine::BoxCollider& checkPoint = Thing("CheckPoint");
  Enter(checkPoint);
  EXPECT_FALSE(checkPoint.gameObject().activeSelf());
  EXPECT_EQ(run().kalanTime, time + 1);
  EXPECT_TRUE(run().checkTimeObj->activeSelf());

  Enter(Thing("Finish"));
  EXPECT_TRUE(craft().isFinish);
  // Passing the gate does not clear the crash: both flags stand together afterwards.
  EXPECT_TRUE(craft().isCrash);
}

TEST_F(PlaneTriggerTest, StarsCountOnTheCareerHudWhichTurnsPureGreenAtTheTarget) {
  StartRun(kCareer);
  const glm::vec4 authored = run().kalanStarText->color;
  // If the label were green from the start, the colour check at the target would prove nothing.
  ASSERT_NE(authored, glm::vec4(0, 1, 0, 1));

  Enter(Thing("Star"));
  EXPECT_EQ(run().kalanStarText->text(), "1/2");
  EXPECT_EQ(run().kalanStarText->color, authored);
  Enter(Thing("Star"));
  EXPECT_EQ(run().kalanStarText->text(), "2/2");
  EXPECT_EQ(run().kalanStarText->color, glm::vec4(0, 1, 0, 1));
  EXPECT_THAT(TakeSounds(), ElementsAre("star", "star"));
}

TEST_F(PlaneTriggerTest, PickupsUpdateTheirHudReadouts) {
  StartRun(kEndless);
  run().health = 1;
  // The tank ends at 5 from 0.5 here and from 1 in the table, so a pickup does not simply add a
  // fixed amount.
  run().nosTime = 0.5f;

  Enter(Thing("Gold"));
  Enter(Thing("Gold"));
  Enter(Thing("Kalp"));
  Enter(Thing("Nos"));
  EXPECT_EQ(run().goldText->text(), "2");
  EXPECT_EQ(run().healthSlider->value(), 2);
  EXPECT_EQ(run().nosSlider->value(), 5);
  // The heart and the nitro pickup share the "star" cue.
  EXPECT_THAT(TakeSounds(), ElementsAre("gold", "gold", "star", "star"));
}

}  // namespace
}  // namespace game
