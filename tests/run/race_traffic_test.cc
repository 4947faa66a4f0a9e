/*
 * Checks how single vehicles behave: the speed they draw, how they overtake or slow behind
 * another, and what happens when they touch. The road is stopped, so distances change only through
 * the vehicles' own speeds. The short tests call a vehicle's method and read the fields it sets,
 * while the others place vehicles, step until a condition holds and then look at speed, position
 * and the count on the road.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "assets/race_layers.h"
#include "assets/visuals.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "race_helpers.h"
#include "run/game_canvas.h"
#include "run/tile_manager.h"
#include "run/vehicle.h"
#include "services/settings_keys.h"

namespace game {
namespace {

using testing_support::RaceFlightTest;

class RaceTrafficTest : public RaceFlightTest {
 protected:
  // The road stands still, so only the vehicles a test places move.
  void StartStillRoad(int mod) {
    StartRace([mod] { Write(kMod.key, mod); });
    MakeCraftUntouchable();
    StopTheRoad();
  }

  // Steps until the predicate holds, at most the given frames; whether it came to hold.
  template <class Predicate>
  bool StepUntil(Predicate done, int frames) {
    // The predicate is asked before the first step and once more at the end, so it can hold
    // without any step and may run again after it has held. One with side effects, such as
    // tracking a minimum, must stand being repeated.
    for (int frame = 0; frame < frames && !done(); ++frame) Step();
    return done();
  }
};

// The inputs that decide a vehicle's speed and the range it should fall in. A negative range means
// that the vehicle drives towards the craft.
struct SpeedRange {
  const char* name;
  int mod;
  int zorluk;
  float speedConstant;
  bool oncomingLane;
  float lowest, highest;
};
void PrintTo(const SpeedRange& c, std::ostream* os) {
  *os << c.name;
}

class RaceVehicleSpeedTest : public RaceTrafficTest, public ::testing::WithParamInterface<SpeedRange> {};

TEST_P(RaceVehicleSpeedTest, SpeedIsDrawnFromTheRangeOfItsLaneDirectionAndStep) {
  const SpeedRange& c = GetParam();
  StartStillRoad(c.mod);
  run().zorluk = c.zorluk;
  engine::GameObject& object = *VehicleCopies()[0];
  Vehicle& vehicle = *object.GetComponent<Vehicle>();
  vehicle.speedConstant = c.speedConstant;
  const bool comesTowards = c.lowest < 0;
  float lowest = 1e9f, highest = -1e9f;
  for (int draw = 0; draw < 300; ++draw) {
    // Facing is reset before every draw, so a turn made by the previous DefineMove cannot carry
    // over into the direction checked below.
    object.transform().SetRotation(glm::quat(1, 0, 0, 0));
    vehicle.DefineMove(c.oncomingLane, c.oncomingLane ? 3 : 1);
    lowest = std::min(lowest, vehicle.speed);
    highest = std::max(highest, vehicle.speed);
    ASSERT_NEAR(object.transform().forward().z, comesTowards ? -1 : 1, 1e-4f) << "faces its way of travel";
  }
  EXPECT_GE(lowest, c.lowest);
  EXPECT_LE(highest, c.highest);
  // Each range is 4 wide, so with an even draw one in about thirteen lands within 0.3 of a given
  // end. Missing an end in 300 draws is practically impossible.
  EXPECT_LT(lowest, c.lowest + 0.3f) << "the whole range is used";
  EXPECT_GT(highest, c.highest - 0.3f);
  EXPECT_EQ(vehicle.serit, c.oncomingLane ? 3 : 1);
}

// From step 1 with constant 2 to step 6 with constant 10 a range moves by 13 and keeps its width:
// 13 to 17 becomes 26 to 30, and -9 to -5 becomes -22 to -18. In one-way mode the opposite lane
// uses the forward range.
INSTANTIATE_TEST_SUITE_P(Race, RaceVehicleSpeedTest,
                         ::testing::Values(SpeedRange{"TwoWayForward", 2, 1, 2, false, 13, 17},
                                           SpeedRange{"TwoWayOncoming", 2, 1, 2, true, -9, -5},
                                           SpeedRange{"OneWayOppositeLaneDrivesForward", 1, 1, 2, true, 13,
                                                      17},
                                           SpeedRange{"TopStepFastForward", 2, 6, 10, false, 26, 30},
                                           SpeedRange{"TopStepFastOncoming", 2, 6, 10, true, -22, -18}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Overtake {
  const char* name;
  int serit;
  int mod;
  bool glides;
  float targetX;  // where a glide aims; unchanged otherwise
  bool slows;
};
void PrintTo(const Overtake& c, std::ostream* os) {
  *os << c.name;
}

class RaceOvertakeTest : public RaceTrafficTest, public ::testing::WithParamInterface<Overtake> {};

TEST_P(RaceOvertakeTest, PullsOutToTheLeftOrSlowsWhereNoLaneIsFree) {
  const Overtake& c = GetParam();
  StartStillRoad(c.mod);
  Vehicle& vehicle = *VehicleCopies()[0]->GetComponent<Vehicle>();
  vehicle.serit = c.serit;
  // A value that is no lane's target, so if it is still there after Solla, no glide was aimed.
  vehicle.targetX = 99;
  vehicle.Solla();
  EXPECT_EQ(vehicle.isSolla, c.glides);
  EXPECT_FLOAT_EQ(vehicle.targetX, c.targetX);
  EXPECT_EQ(vehicle.isYavasla, c.slows);
}

// Lane 2 depends on the mode: one-way it glides on to -2, but in two-way traffic the lanes to its
// left are oncoming, so it slows. Lane 4 has nothing further left and slows as well. Lane 0 is no
// lane and does neither.
INSTANTIATE_TEST_SUITE_P(Race, RaceOvertakeTest,
                         ::testing::Values(Overtake{"Lane1", 1, 2, true, 2.0f, false},
                                           Overtake{"Lane2TwoWay", 2, 2, false, 99, true},
                                           Overtake{"Lane2OneWay", 2, 1, true, -2.0f, false},
                                           Overtake{"Lane3", 3, 1, true, -4.0f, false},
                                           Overtake{"Lane4", 4, 1, false, 99, true},
                                           Overtake{"NoLane", 0, 1, false, 99, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceTrafficTest, ALaneOneOvertakeEndsAtTwoAndASecondAimsThereAgain) {
  StartStillRoad(2);
  Vehicle& vehicle = PlaceVehicle(0, {4.5f, -6.2f, 40}, 1, 10);
  vehicle.Solla();
  float leftmost = 4.5f;
  ASSERT_TRUE(StepUntil(
      [&] {
        // Tracked on every frame, because a glide that swung past 2 and came back would look right
        // at the end.
        leftmost = std::min(leftmost, vehicle.transform().position().x);
        return !vehicle.isSolla;
      },
      600));
  EXPECT_NEAR(vehicle.transform().position().x, 2.0f, 0.05f);
  EXPECT_GT(leftmost, 2.0f) << "glides in without overshooting";
  EXPECT_EQ(vehicle.serit, 1) << "the lane number stays";
  // Since serit is still 1, the second overtake aims at the same 2.0 and ends where it already is.
  vehicle.Solla();
  EXPECT_FLOAT_EQ(vehicle.targetX, 2.0f);
  ASSERT_TRUE(StepUntil([&] { return !vehicle.isSolla; }, 60));
  EXPECT_NEAR(vehicle.transform().position().x, 2.0f, 0.05f);
}

TEST_F(RaceTrafficTest, InTwoWayTrafficALaneTwoFollowerTakesTheLeadersSpeedInItsLane) {
  StartStillRoad(2);
  Vehicle& leader = PlaceVehicle(0, {1.5f, -6.2f, 60}, 2, 5);
  Vehicle& follower = PlaceVehicle(1, {1.5f, -6.2f, 40}, 2, 20);
  // The follower closes in at 20 - 5 = 15 units a second over a gap of 20, so 300 frames are
  // ample. Exact equality is meant: the follower takes over the leader's speed instead of drawing
  // near to it.
  ASSERT_TRUE(StepUntil([&] { return follower.speed == leader.speed; }, 300)) << follower.speed;
  Step(120);
  EXPECT_FLOAT_EQ(follower.speed, 5);
  EXPECT_FALSE(follower.isSolla);
  EXPECT_FLOAT_EQ(follower.transform().position().x, 1.5f);
  EXPECT_TRUE(follower.gameObject().activeSelf() && leader.gameObject().activeSelf()) << "they never touch";
}

// The parameter says where the zone hangs: true puts it under an object that has no Vehicle, false
// leaves it without a parent. Both leave the follower with no leader speed to read.
class RaceOrphanFollowZoneTest : public RaceTrafficTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RaceOrphanFollowZoneTest, AFollowZoneOfNoVehicleSlowsTheFollowerToTwelve) {
  StartStillRoad(2);
  engine::GameObject* zone = nullptr;
  const glm::vec3 zoneSize{2, 3, 6};
  if (GetParam()) {
    engine::GameObject& marker = scene().CreateObject("Marker");
    marker.transform().SetPosition({1.5f, -6.2f, 60});
    zone = &assets::AddZone(marker, "Takip", "Takip", assets::kFollowZoneLayer, {0, 0, 0}, zoneSize);
  } else {
    zone = &scene().CreateObject("Takip");
    zone->SetTag("Takip");
    zone->SetLayer(assets::kFollowZoneLayer);
    zone->transform().SetPosition({1.5f, -6.2f, 60});
    zone->AddComponent<engine::BoxCollider>().size = zoneSize;
  }
  // Lane 2 of two-way traffic slows whichever way the follower decides.
  Vehicle& follower = PlaceVehicle(1, {1.5f, -6.2f, 40}, 2, 20);
  // Ends in the first frame in which the speed differs from 20, so the checks below also show that
  // it drops to 12 at once, not gradually.
  ASSERT_TRUE(StepUntil([&] { return follower.speed != 20; }, 300));
  EXPECT_FLOAT_EQ(follower.slowSpeed, Vehicle::kFallbackLeaderSpeed);
  EXPECT_FLOAT_EQ(follower.speed, 12);
}

INSTANTIATE_TEST_SUITE_P(Race, RaceOrphanFollowZoneTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "UnderAPlainObject" : "AtTheRoot"; });

// Vehicles that touch each leave the road, however many the spawner stacked on one spot; the count
// of vehicles on the road follows, and one in another lane stays.
class RaceTouchingVehiclesTest : public RaceTrafficTest, public ::testing::WithParamInterface<int> {};

TEST_P(RaceTouchingVehiclesTest, EveryVehicleOfAStackLeavesTheRoad) {
  StartStillRoad(1);
  const int stacked = GetParam();
  std::vector<Vehicle*> stack;
  // One spot and one speed for the whole stack, so the vehicles overlap from the first frame and
  // cannot drift apart before contact is noticed.
  for (int i = 0; i < stacked; ++i) stack.push_back(&PlaceVehicle(i, {-1.5f, -6.2f, 140}, 3, 10));
  Vehicle& bystander = PlaceVehicle(stacked, {4.5f, -6.2f, 140}, 1, 10);
  // The count is set to match what was placed, the stack and the bystander. It has to end at
  // exactly 1: a vehicle taken off twice for two contacts would bring it lower, and one missed
  // would leave it higher.
  road().enemyCount = stacked + 1;
  Step(3);
  for (const Vehicle* vehicle : stack)
    EXPECT_FALSE(vehicle->gameObject().activeSelf()) << vehicle->gameObject().name() << " stayed on the road";
  EXPECT_TRUE(bystander.gameObject().activeSelf());
  EXPECT_EQ(road().enemyCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Race, RaceTouchingVehiclesTest, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Stacked"; });

}  // namespace
}  // namespace game
