/*
 * Pins the craft's flight rules: how its speed answers throttle and nitro frame by frame, how
 * stored engine levels shape its acceleration curve, how far the stick can carry it, and which
 * aircraft is flown. Settings are written in the callback given to StartRace, then speed, tank and
 * stick are set on the running game and frames are stepped by hand. The speed tests rest on one
 * rule: a frame adds the curve's value a at the current speed, or 2a under nitro, and takes away
 * 2a when the craft is too fast for its throttle. Most expected numbers and tolerances follow from
 * that step size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "race_helpers.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "services/settings_keys.h"

namespace game {
namespace {

using testing_support::RaceFlightTest;

class RaceCraftTest : public RaceFlightTest {
 protected:
  // A run in which throttle, nitro and stick are meant to be the sole influences: a hit from
  // traffic would disturb the exact speeds compared below. StartRace has to come first, as the
  // other two calls act on the craft of the run it starts.
  void StartOneWayRun() {
    StartRace([] { Write(kMod.key, 1); });
    FlyAtSafeHeight();
    MakeCraftUntouchable();
  }

  // The throttle reaches the craft through the slider in the physics step, so both are set.
  void HoldThrottle(float throttle) {
    SetThrottle(throttle);
    // The one-frame tests depend on this direct write, because they check the speed after a single
    // Step and cannot wait for the slider's value to arrive.
    craft().throttle = throttle;
  }
};

// Aircraft 0 at its starting engine level 4: top speed 57, acceleration keys 0.4 at 10, 0.2 at 20,
// 0.1 at 30 and 0.4 / 25.6 at 57, held beyond.
struct SpeedStep {
  const char* name;
  float speed;
  float throttle;
  bool nitro;
  // Signed difference over one frame, not per second. Zero means the speed is held, as for a
  // released throttle at 10 or 10.2.
  float change;
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name in a
// failure message instead of the struct's raw bytes.
void PrintTo(const SpeedStep& c, std::ostream* os) {
  *os << c.name;
}

class RaceCraftSpeedStepTest : public RaceCraftTest, public ::testing::WithParamInterface<SpeedStep> {};

TEST_P(RaceCraftSpeedStepTest, OneFrameChangesTheSpeedByTheRuleThatApplies) {
  const SpeedStep& step = GetParam();
  StartOneWayRun();
  HoldThrottle(step.throttle);
  // Nitro is switched on directly rather than through PressNitro, and the speed is written last
  // before the frame, so that Step starts from exactly the row's values.
  run().isNos = step.nitro;
  craft().speed = step.speed;
  Step();
  EXPECT_NEAR(craft().speed - step.speed, step.change, 1e-4f);
}

// Half throttle is entitled to 0.5 * 57 = 28.5, so it gains a at 20 and loses 2a at 30; at exactly
// 28.5 it already loses. The curve eases between keys instead of running straight: 0.85 of the way
// from 0.2 to 0.1 gives 0.2 - 0.1 * 0.93925 = 0.106075, where a straight line would give 0.115.
// The nitro rows use the key at top speed, 2 * 0.4 / 25.6 = 0.03125, upwards at 57 and downwards
// at 67.
INSTANTIATE_TEST_SUITE_P(
    Race, RaceCraftSpeedStepTest,
    ::testing::Values(SpeedStep{"FullThrottleAt10", 10, 1, false, 0.4f},
                      SpeedStep{"FullThrottleAt20", 20, 1, false, 0.2f},
                      SpeedStep{"FullThrottleAt30", 30, 1, false, 0.1f},
                      SpeedStep{"HalfThrottleBelowItsShareOfTopSpeed", 20, 0.5f, false, 0.2f},
                      SpeedStep{"HalfThrottleAboveItsShareOfTopSpeed", 30, 0.5f, false, -0.2f},
                      // At 28.5, 0.85 of the way from the key at 20 to the one at 30: a = 0.106075.
                      SpeedStep{"HalfThrottleExactlyAtItsShareOfTopSpeedSlows", 28.5f, 0.5f, false,
                                -0.21215f},
                      SpeedStep{"ThrottleAtTwoTenthsCountsAsReleased", 10, 0.2f, false, 0},
                      SpeedStep{"ThrottleJustAboveTwoTenthsAccelerates", 10, 0.21f, false, 0.4f},
                      SpeedStep{"ReleasedSlowsByTwiceTheAcceleration", 20, 0, false, -0.4f},
                      SpeedStep{"ReleasedHoldsAtTenPointTwo", 10.2f, 0, false, 0},
                      SpeedStep{"NitroPushesPastTopSpeed", 57, 1, true, 0.03125f},
                      SpeedStep{"NitroStopsPushingTenAboveTopSpeed", 67, 1, true, -0.03125f}),
    [](const auto& info) { return std::string(info.param.name); });

// The craft takes its frame's boost before the HUD drains the tank, so a press with the tank below
// zero, or emptying in that frame, boosts once; the frame after is ordinary throttle again.
struct LastNitro {
  const char* name;
  float nosTime;
};
void PrintTo(const LastNitro& c, std::ostream* os) {
  *os << c.name;
}

class RaceCraftLastNitroTest : public RaceCraftTest, public ::testing::WithParamInterface<LastNitro> {};

TEST_P(RaceCraftLastNitroTest, APressOnAnEmptyTankBoostsForOneFrame) {
  StartOneWayRun();
  HoldThrottle(1);
  constexpr float kSpeed = 20;
  craft().speed = kSpeed;
  run().nosTime = GetParam().nosTime;
  PressNitro();
  ASSERT_TRUE(run().isNos);
  Step();
  // At speed 20 the curve gives 0.2, so the boosted speed is 20.4. The second frame's gain must be
  // read from the curve at 20.4, not at 20, because acceleration depends on the speed the frame
  // starts from.
  const float boosted = kSpeed + 2 * craft().hizaBagliIvme.Evaluate(kSpeed);
  EXPECT_NEAR(craft().speed, boosted, 1e-4f) << "twice the acceleration for the frame of the press";
  EXPECT_FALSE(run().isNos);
  EXPECT_LT(run().nosTime, 0);
  Step();
  EXPECT_NEAR(craft().speed, boosted + craft().hizaBagliIvme.Evaluate(boosted), 1e-4f)
      << "then the throttle's single acceleration";
}

// A frame lasts about 0.0167 s, so a tank of 0.01 is positive at the press and below zero after
// one frame. The other row starts below zero, which shows that the press itself does not ask for a
// filled tank.
INSTANTIATE_TEST_SUITE_P(Race, RaceCraftLastNitroTest,
                         ::testing::Values(LastNitro{"AlreadyBelowZero", -1e-5f},
                                           LastNitro{"EmptyingThisFrame", 0.01f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a held throttle takes the craft from its starting speed: its share of the top speed of 57,
// hovering there by a step up of a and a step down of 2a.
struct Cruise {
  float throttle;
  float speed;
  float within;
};

void PrintTo(const Cruise& c, std::ostream* os) {
  *os << "throttle " << c.throttle;
}

class RaceCraftCruiseTest : public RaceCraftTest, public ::testing::WithParamInterface<Cruise> {};

TEST_P(RaceCraftCruiseTest, AHeldThrottleSettlesAtItsShareOfTopSpeed) {
  StartOneWayRun();
  HoldThrottle(GetParam().throttle);
  StepSeconds(20);
  // The speed keeps hopping around its target, so a single reading would prove little. Both
  // extremes are collected over 120 frames, after twenty seconds for the climb.
  float lowest = craft().speed, highest = craft().speed;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    lowest = std::min(lowest, craft().speed);
    highest = std::max(highest, craft().speed);
  }
  EXPECT_GT(lowest, GetParam().speed - GetParam().within);
  EXPECT_LT(highest, GetParam().speed + GetParam().within);
}

// The tolerances must exceed the largest hop, which is the downward 2a: 0.03125 at 57 fits within
// 0.05, and about 0.212 at 28.5 fits within 0.25. A change to the curve's keys may call for new
// tolerances.
INSTANTIATE_TEST_SUITE_P(Race, RaceCraftCruiseTest,
                         ::testing::Values(Cruise{1, 57, 0.05f}, Cruise{0.5f, 28.5f, 0.25f}),
                         [](const auto& info) { return info.param.throttle == 1 ? "Full" : "Half"; });

TEST_F(RaceCraftTest, HeldNitroClimbsToTenAboveTopSpeedAndHoversThere) {
  StartOneWayRun();
  HoldThrottle(1);
  craft().speed = 57;
  PressNitro();
  ASSERT_TRUE(run().isNos);
  // Topped up so the boost lasts as long as the climb takes.
  run().nosTime = 1000;
  // Each boosted frame adds 0.03125, so the ten above top speed take 10 / 0.03125 = 320 frames, a
  // little over five seconds. Eight seconds leave time to settle before the extremes are measured.
  StepSeconds(8);
  float lowest = craft().speed, highest = craft().speed;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    lowest = std::min(lowest, craft().speed);
    highest = std::max(highest, craft().speed);
  }
  EXPECT_GT(lowest, 67 - 0.05f);
  EXPECT_LT(highest, 67 + 0.05f);
}

// Free upgrades can lift the engine past the purchase cap of 10; the acceleration must stay usable.
// An engine level and the top speed it gives.
class RaceCraftEngineLevelTest : public RaceCraftTest,
                                 public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(RaceCraftEngineLevelTest, AccelerationStaysFiniteAndPositiveAtEveryLevel) {
  const float level = GetParam().first, topSpeed = GetParam().second;
  StartRace([level] {
    Write(kMod.key, 1);
    Write(kEngine[0], level);
  });
  FlyAtSafeHeight();
  MakeCraftUntouchable();
  EXPECT_FLOAT_EQ(craft().topSpeed, topSpeed);
  // The samples cover the two fixed keys at 10 and 30, the stretch below top speed, the last key
  // itself and a speed well beyond it, where the curve holds its last value.
  for (float speed : {10.0f, 30.0f, craft().topSpeed * 0.9f, craft().topSpeed, craft().topSpeed + 100}) {
    const float a = craft().hizaBagliIvme.Evaluate(speed);
    EXPECT_TRUE(std::isfinite(a) && a > 0) << "level " << level << " at speed " << speed << ": " << a;
  }
  HoldThrottle(1);
  craft().speed = craft().topSpeed * 0.9f;
  const float before = craft().speed;
  Step();
  EXPECT_TRUE(std::isfinite(craft().speed));
  EXPECT_GT(craft().speed, before);
}

// The expected top speeds lie on 25 + 8 * level: level 4 gives 57 and level 100 gives 825.
INSTANTIATE_TEST_SUITE_P(Race, RaceCraftEngineLevelTest,
                         ::testing::Values(std::pair{4.0f, 57.0f}, std::pair{10.0f, 105.0f},
                                           std::pair{20.0f, 185.0f}, std::pair{35.0f, 305.0f},
                                           std::pair{100.0f, 825.0f}),
                         [](const auto& info) {
                           // The level is a float, and std::to_string would turn 4 into
                           // "4.000000"; test names may not contain a dot, hence the cast.
                           return "Level" + std::to_string(static_cast<int>(info.param.first));
                         });

// Free upgrades have no cap and a store can be tampered with: a level beyond 0..100 flies as the nearer
// end, and whatever is stored, the flight stays in numbers.
struct StoredLevels {
  const char* name;
  float engine, manevra;
  float topSpeed, manevraRate;
};
void PrintTo(const StoredLevels& c, std::ostream* os) {
  *os << c.name;
}

class RaceCraftStoredLevelTest : public RaceCraftTest, public ::testing::WithParamInterface<StoredLevels> {};

TEST_P(RaceCraftStoredLevelTest, FliesAsTheNearerEndOfTheRangeAndStaysFinite) {
  const StoredLevels& c = GetParam();
  StartRace([&c] {
    Write(kMod.key, 1);
    Write(kEngine[0], c.engine);
    Write(kManevra[0], c.manevra);
  });
  FlyAtSafeHeight();
  MakeCraftUntouchable();
  EXPECT_FLOAT_EQ(craft().topSpeed, c.topSpeed);
  EXPECT_FLOAT_EQ(craft().manevraRate, c.manevraRate);

  HoldThrottle(1);
  PressNitro();
  run().nosTime = 1000;
  // A diagonal stick moves both axes, so the finiteness checks on x and y cover the stored manevra
  // level as well as the engine level.
  SetJoystick({1, 1});
  // Nitro climbs to ten above the top speed, in steps of twice the top key.
  const float fastest = c.topSpeed + 10 + 2 * craft().hizaBagliIvme.Evaluate(c.topSpeed);
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    const glm::vec3 position = craft().transform().position();
    ASSERT_TRUE(std::isfinite(craft().speed) && std::isfinite(position.x) && std::isfinite(position.y))
        << "frame " << frame;
    ASSERT_LE(craft().speed, fastest) << "frame " << frame;
  }
  EXPECT_TRUE(std::isfinite(run().score));
  EXPECT_TRUE(std::isfinite(run().distance));
}

// Finite in the store, but multiplying it by 8 for the top speed would overflow to infinity, so
// these rows pass only if the level is limited before it is used.
constexpr float kLargest = std::numeric_limits<float>::max();
INSTANTIATE_TEST_SUITE_P(Race, RaceCraftStoredLevelTest,
                         ::testing::Values(StoredLevels{"Hundred", 100, 100, 825, 63},
                                           StoredLevels{"AboveTheRange", 1e30f, 150, 825, 63},
                                           StoredLevels{"LargestFloat", kLargest, kLargest, 825, 63},
                                           StoredLevels{"BelowTheRange", -5, -1e30f, 25, 3},
                                           StoredLevels{"LowestFloat", -kLargest, -kLargest, 25, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceCraftTest, TopAccelerationKeyIsExactUpToTheCapAndHeldBeyondIt) {
  // Up to level 10 the key is r / (32 - 16 r); from there the divisor stays 16.
  struct Case {
    float level, topKey;
  };
  StartOneWayRun();
  // Here r is level / 10. Level 4 gives 0.4 / (32 - 6.4) = 0.4 / 25.6. Without the fixed divisor,
  // level 20 would divide by 32 - 32 = 0 and level 30 by -16, turning the acceleration infinite or
  // negative.
  for (const Case& c :
       {Case{4, 0.4f / 25.6f}, Case{10, 1.0f / 16}, Case{20, 2.0f / 16}, Case{30, 3.0f / 16}}) {
    Write(kEngine[0], c.level);
    // Rebuilds the top speed and the curve from the level just stored, so one run serves all four
    // cases. Without this call the curve would still belong to the level the run started with.
    craft().UcakOzellikleriAta();
    EXPECT_FLOAT_EQ(craft().hizaBagliIvme.Evaluate(craft().topSpeed), c.topKey) << "level " << c.level;
  }
}

struct SteeringLimit {
  const char* name;
  glm::vec2 direction;
  int axis;  // 0 for x, 1 for y
  // Signed edge of the box on the tested axis; its sign also gives the expected direction of the
  // bank.
  float limit;
  const char* animationFloat;
};
void PrintTo(const SteeringLimit& c, std::ostream* os) {
  *os << c.name;
}

class RaceCraftSteeringTest : public RaceCraftTest, public ::testing::WithParamInterface<SteeringLimit> {};

TEST_P(RaceCraftSteeringTest, HeldJoystickGlidesTowardsFifteenButStopsAtTheBoxEdge) {
  const SteeringLimit& c = GetParam();
  StartOneWayRun();
  auto& animator = *craft().gameObject().GetComponent<engine::Animator>();
  SetJoystick(c.direction);
  Step(2);
  // Multiplying by the sign turns left and down into positive distances, so one maximum works for
  // all four directions.
  const float sign = c.limit > 0 ? 1.0f : -1.0f;
  EXPECT_FLOAT_EQ(animator.GetFloat(c.animationFloat), sign) << "banks with the stick before the edge";
  float farthest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    // Tracked on each frame because the final position alone would miss a craft that overshot the
    // edge and was then pulled back.
    farthest = std::max(farthest, sign * craft().transform().position()[c.axis]);
  }
  EXPECT_FLOAT_EQ(craft().transform().position()[c.axis], c.limit);
  EXPECT_FLOAT_EQ(farthest, std::abs(c.limit)) << "never outside the box";
  EXPECT_FLOAT_EQ(animator.GetFloat(c.animationFloat), 0) << "levels out while held at the edge";
  // 1 - axis picks the other of x and y. The expected 0 relies on the safe height being y = 0,
  // unlike the starting height of -3 that the aircraft choice test expects.
  EXPECT_FLOAT_EQ(craft().transform().position()[1 - c.axis], 0) << "the other axis holds";
}

INSTANTIATE_TEST_SUITE_P(Race, RaceCraftSteeringTest,
                         ::testing::Values(SteeringLimit{"Right", {1, 0}, 0, 10, "X"},
                                           SteeringLimit{"Left", {-1, 0}, 0, -10, "X"},
                                           SteeringLimit{"Up", {0, 1}, 1, 5, "Y"},
                                           SteeringLimit{"Down", {0, -1}, 1, -5, "Y"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AircraftChoice {
  int stored;
  const char* flown;
  float topSpeed;
  bool complains;
};
void PrintTo(const AircraftChoice& c, std::ostream* os) {
  *os << "yarisanCar " << c.stored;
}

class RaceCraftChoiceTest : public RaceCraftTest, public ::testing::WithParamInterface<AircraftChoice> {};

TEST_P(RaceCraftChoiceTest, TheStoredAircraftIsFlownAndAMissingOneFallsBackToTheFirst) {
  const AircraftChoice& c = GetParam();
  StartRace([&c] {
    Write(kMod.key, 1);
    Write(kYarisanCar.key, c.stored);
  });
  EXPECT_EQ(craft().gameObject().name(), c.flown);
  EXPECT_FLOAT_EQ(craft().topSpeed, c.topSpeed);
  EXPECT_FLOAT_EQ(craft().transform().position().y, -3);
  const auto& lines = engine::Log::Captured();
  // Only error lines naming the setting are counted, so unrelated log output cannot upset the
  // result. A fallback has to report itself exactly once, and a valid choice not at all.
  const auto errors = std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& line) {
    return line.level == engine::LogLevel::Error && line.text.find("yarisanCar") != std::string::npos;
  });
  EXPECT_EQ(errors, c.complains ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Race, RaceCraftChoiceTest,
    ::testing::Values(AircraftChoice{0, "Hawk", 57, false}, AircraftChoice{3, "Viper", 81, false},
                      AircraftChoice{7, "Hawk", 57, true}, AircraftChoice{-1, "Hawk", 57, true}),
    [](const auto& info) {
      // A minus sign is not allowed in a test name, so -1 gets a word instead of its number.
      return info.param.stored < 0 ? std::string("Negative") : "Aircraft" + std::to_string(info.param.stored);
    });

}  // namespace
}  // namespace game
