/*
 * Checks how the moving road is fed and cleared: tiles recycled from front to back, pickups and
 * vehicles placed ahead, and things that have passed behind switched off. StartRun begins a race
 * in a given mode and keeps the craft out of harm. After that a test either steps frames and
 * watches the road travel, or stops the road and calls a spawning method directly to look at one
 * result at a time. The pools and the run's counters are shared with the code under test, so a
 * test that spawns repeatedly clears the pickups between rounds, and a direct call needs its
 * counters set beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "race_helpers.h"
#include "run/game_canvas.h"
#include "run/limit.h"
#include "run/object_pooler.h"
#include "run/tile_manager.h"
#include "run/tile_object_pooler.h"
#include "run/vehicle.h"
#include "services/settings_keys.h"

namespace game {
namespace {

using testing_support::RaceFlightTest;

class RaceRoadTest : public RaceFlightTest {
 protected:
  // The mode is written in the callback handed to StartRace because the run takes it from the
  // stored settings. The two calls after it act on the started race and keep a long flight from
  // ending on a block or a vehicle.
  void StartRun(int mod) {
    StartRace([mod] { Write(kMod.key, mod); });
    FlyAtSafeHeight();
    MakeCraftUntouchable();
  }

  // The road slides towards negative z, so the sign is turned to give a distance that grows: a
  // road at z -26 has travelled 26.
  float Travel() { return -road().transform().position().z; }

  // Returns the pool's own list by reference, so switching an entry on or off here changes what
  // the running race sees.
  std::vector<engine::GameObject*>& Pickups() { return ObjectPooler::Instance->pooledObjects; }

  // Run between spawns so that the next count holds only what the next call placed.
  void ClearPickups() {
    for (engine::GameObject* pickup : Pickups()) pickup->SetActive(false);
  }

  // Goes by activeInHierarchy, so a pickup under a switched-off parent is left out even if its own
  // flag is on.
  int ActiveWithTag(std::string_view tag) {
    return static_cast<int>(std::count_if(Pickups().begin(), Pickups().end(), [tag](engine::GameObject* p) {
      return p->activeInHierarchy() && p->CompareTag(tag);
    }));
  }
};

TEST_F(RaceRoadTest, TheFirstTileIsRecycledOnceTheRoadHasTravelled26) {
  StartRun(1);
  craft().speed = 10;  // released throttle holds 10 exactly
  engine::GameObject* const first = road().activeTiles.front();
  float travelBefore = Travel();
  int frames = 0;
  // At speed 10 a frame moves the road by 10/60, about 0.17, so 26 units take about 156 frames and
  // 1000 only keeps a road that never recycles from looping forever. Travel is read before every
  // step, so afterwards travelBefore and Travel() are the two sides of the frame in which the tile
  // went.
  while (road().activeTiles.front() == first && frames < 1000) {
    travelBefore = Travel();
    Step();
    ++frames;
  }
  ASSERT_NE(road().activeTiles.front(), first);
  EXPECT_LE(travelBefore, 26) << "not before 26";
  EXPECT_GT(Travel(), 26);
  EXPECT_LT(Travel(), 26.5f) << "in the first frame past 26";
  EXPECT_FALSE(first->activeSelf());
  ASSERT_EQ(road().activeTiles.size(), 7u);
  // Tiles are 30 long and lie end to end: the newest is at 210, and spawnZ has moved one length
  // past it to 240, where the next one goes. Both are measured along the road, so they do not
  // change as it travels.
  EXPECT_FLOAT_EQ(road().activeTiles.back()->transform().localPosition().z, 210);
  EXPECT_FLOAT_EQ(road().spawnZ, 240);
  // The same moment tops up the traffic: zorluk 1 fills the road to five vehicles 140 ahead.
  EXPECT_EQ(road().enemyCount, 5);
  EXPECT_EQ(ActiveVehicles().size(), 5u);
  for (engine::GameObject* vehicle : ActiveVehicles())
    EXPECT_FLOAT_EQ(vehicle->transform().position().z, 140);
}

TEST_F(RaceRoadTest, ALongFlightAlwaysHasSevenTilesEndToEndAhead) {
  StartRun(2);
  SetThrottle(1);
  int recycled = 0;
  engine::GameObject* front = road().activeTiles.front();
  // One minute of frames at full throttle, with the whole layout checked after every one, so a gap
  // that lasts a single frame is caught too.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Step();
    const auto& tiles = road().activeTiles;
    ASSERT_EQ(tiles.size(), 7u) << "frame " << frame;
    ASSERT_EQ(std::set(tiles.begin(), tiles.end()).size(), 7u) << "a tile laid twice, frame " << frame;
    for (size_t i = 0; i < tiles.size(); ++i) {
      ASSERT_TRUE(tiles[i]->activeSelf());
      // Counting back from spawnZ in lengths of 30 gives each tile's place: with spawnZ at 240,
      // tile 0 belongs at 240 - 210 = 30 and tile 6 at 210. The size check above keeps i below 7,
      // so the unsigned 7 - i cannot wrap round.
      ASSERT_FLOAT_EQ(tiles[i]->transform().localPosition().z, road().spawnZ - 30.0f * float(7 - i));
    }
    // A tile is due once it is more than 26 behind the origin. The extra unit covers the frame in
    // which it crosses that mark, which holds while a frame moves the road by less than 1.
    ASSERT_GE(tiles.front()->transform().position().z, -27) << "recycled late, frame " << frame;
    if (tiles.front() != front) ++recycled;
    front = tiles.front();
  }
  // Sixty recycles of 30 units are 1800 units in 60 seconds, so this also asks for an average
  // speed of about 30.
  EXPECT_GT(recycled, 60) << "the road kept coming";
  EXPECT_FALSE(craft().isFinal);
}

// Behind the first tile the road goes on, tile by tile, wherever the road has got: paint and barriers
// to the screen's edge in either view, and back past the recycling volume.
TEST_F(RaceRoadTest, TheRoadGoesOnBehindTheFirstTileAsTilesDo) {
  StartRun(2);
  SetThrottle(1);
  const engine::GameObject& apron = *engine::Scene::Get().FindPath("RoadApron");
  std::vector<const engine::Transform*> stretches;
  for (const engine::Transform* child : apron.transform().children()) stretches.push_back(child);
  ASSERT_EQ(stretches.size(), 2u);
  float nearest = 1e9f, farthest = -1e9f;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    Step();
    const glm::vec3 tile = road().activeTiles.front()->transform().position();
    for (size_t i = 0; i < stretches.size(); ++i) {
      // The child order matters: the first stretch is expected 30 behind the front tile and the
      // second 60 behind. The comparison is exact, so the stretches have to move in the same frame
      // as the tile.
      const glm::vec3 expected = tile - glm::vec3(0, 0, 30.0f * static_cast<float>(i + 1));
      ASSERT_EQ(stretches[i]->position(), expected) << "stretch " << i << ", frame " << frame;
    }
    // Just after a recycle the front tile is at most about 30 - 26 = 4 ahead, which puts the last
    // stretch near -56. That is the tightest moment for this limit.
    ASSERT_LT(stretches.back()->position().z, -50) << "short of the recycling volume, frame " << frame;
    // The two extremes prove that the loop saw a tile through its whole cycle, from just laid in
    // front to nearly recycled.
    nearest = std::min(nearest, tile.z);
    farthest = std::max(farthest, tile.z);
  }
  EXPECT_LT(nearest, -25) << "the first tile went all the way back";
  EXPECT_GT(farthest, 3) << "and started just ahead";
}

TEST_F(RaceRoadTest, RecycledTilesBringCoinsAndBonusesInTheirShares) {
  StartRun(1);
  StopTheRoad();
  // Every outcome allowed: career with stars missing, a heart lost, nitro below 4.
  run().mod = 0;
  run().toplananStar = 0;
  run().gorevStar = 2;
  run().health = 2;
  run().nosTime = 3;
  ClearPickups();

  // A multiple of 27, so the expected counts are whole: 300 rows in each lane, 600 stars, 400
  // hearts, 300 nitros and 200 empty tiles, together 2700.
  constexpr int kTiles = 2700;
  std::array<int, 4> rowsByLane{};   // x 4.5, 1.5, -1.5, -4.5
  std::array<int, 6> rowsByCoins{};  // 2 to 5 coins
  int stars = 0, hearts = 0, nitros = 0, nothing = 0;
  for (int tile = 0; tile < kTiles; ++tile) {
    // The argument is the z of the first coin; the others follow 10 apart, so a row of three lies
    // at 120, 130 and 140.
    road().SpawnGolds(120);
    std::vector<glm::vec3> coins;
    for (engine::GameObject* pickup : Pickups())
      if (pickup->activeSelf() && pickup->CompareTag("Gold")) coins.push_back(pickup->transform().position());
    const int star = ActiveWithTag("Star"), heart = ActiveWithTag("Kalp"), nitro = ActiveWithTag("Nos");
    // A row of coins counts as one outcome whatever its length, so the sum may only be 0 or 1.
    ASSERT_LE(star + heart + nitro + (coins.empty() ? 0 : 1), 1) << "outcomes never combine";
    stars += star;
    hearts += heart;
    nitros += nitro;
    if (!coins.empty()) {
      // The pool lists its objects in its own order, not along the road, so they are sorted by z
      // before the spacing is checked.
      std::sort(coins.begin(), coins.end(), [](glm::vec3 a, glm::vec3 b) { return a.z < b.z; });
      for (size_t i = 0; i < coins.size(); ++i) {
        ASSERT_FLOAT_EQ(coins[i].x, coins[0].x);
        ASSERT_FLOAT_EQ(coins[i].y, -4.5f);
        ASSERT_FLOAT_EQ(coins[i].z, 120 + 10.0f * float(i));
      }
      // at() throws on an index above 5, so a row of six coins fails the test instead of writing
      // past the array.
      ++rowsByCoins.at(coins.size());
      constexpr float kLaneX[] = {4.5f, 1.5f, -1.5f, -4.5f};
      for (int lane = 0; lane < 4; ++lane) rowsByLane[lane] += coins[0].x == kLaneX[lane] ? 1 : 0;
    }
    if (star + heart + nitro == 0 && coins.empty()) ++nothing;
    ClearPickups();
  }

  // Shares of 9 draws: a row per lane 1, a star 2, a heart 2 x 4/6, a nitro 1, nothing the rest.
  auto expectShare = [](const char* what, int count, double share) {
    // A fifth either way leaves room for chance: the smallest group, the empty tiles, is expected
    // at 200 and may come out between 160 and 240.
    const double expected = kTiles * share;
    EXPECT_NEAR(count, expected, expected * 0.2) << what;
  };
  for (int lane = 0; lane < 4; ++lane) expectShare("a lane's rows", rowsByLane[lane], 1.0 / 9);
  for (int coins = 2; coins <= 5; ++coins) expectShare("rows of one length", rowsByCoins[coins], 4.0 / 9 / 4);
  expectShare("stars", stars, 2.0 / 9);
  expectShare("hearts", hearts, 4.0 / 27);
  expectShare("nitros", nitros, 1.0 / 9);
  expectShare("empty tiles", nothing, 2.0 / 27);
}

// A state of the run and, for each kind of bonus, whether it may turn up in that state.
struct SpawnGate {
  const char* name;
  int mod;
  int starsCollected;
  int health;
  float nosTime;
  bool stars, hearts, nitros;
};
// GoogleTest finds this by the argument's namespace and prints the name in a failure message
// instead of the raw bytes, so it has to stay beside the struct.
void PrintTo(const SpawnGate& c, std::ostream* os) {
  *os << c.name;
}

class RaceSpawnGateTest : public RaceRoadTest, public ::testing::WithParamInterface<SpawnGate> {};

TEST_P(RaceSpawnGateTest, BonusesComeOnlyWhileTheRunNeedsThem) {
  const SpawnGate& c = GetParam();
  StartRun(1);
  StopTheRoad();
  run().mod = c.mod;
  run().gorevStar = 2;
  run().toplananStar = c.starsCollected;
  run().health = c.health;
  run().nosTime = c.nosTime;
  ClearPickups();
  int stars = 0, hearts = 0, nitros = 0;
  // Enough tiles to make absence meaningful: the rarest bonus, nitro at one draw in nine, is
  // expected 50 times when it is allowed, so a count of zero by bad luck is practically ruled out.
  for (int tile = 0; tile < 450; ++tile) {
    road().SpawnGolds(120);
    stars += ActiveWithTag("Star");
    hearts += ActiveWithTag("Kalp");
    nitros += ActiveWithTag("Nos");
    ClearPickups();
  }
  EXPECT_EQ(stars > 0, c.stars) << stars;
  EXPECT_EQ(hearts > 0, c.hearts) << hearts;
  EXPECT_EQ(nitros > 0, c.nitros) << nitros;
}

// Pairs of rows mark the edges: one star of two still brings stars and two of two do not, health 2
// brings hearts and 3 does not, nosTime 3.9 brings nitro and 4 does not. Modes 1 and 2 bring no
// stars even with none collected.
INSTANTIATE_TEST_SUITE_P(Race, RaceSpawnGateTest,
                         ::testing::Values(SpawnGate{"CareerMissingStars", 0, 1, 2, 3.9f, true, true, true},
                                           SpawnGate{"CareerStarsDone", 0, 2, 2, 3.9f, false, true, true},
                                           SpawnGate{"OneWay", 1, 0, 2, 3.9f, false, true, true},
                                           SpawnGate{"TwoWay", 2, 0, 2, 3.9f, false, true, true},
                                           SpawnGate{"FullHealth", 0, 0, 3, 3.9f, true, false, true},
                                           SpawnGate{"NitroAtFour", 0, 0, 2, 4, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The difficulty step, with the vehicle count before and after one call of SpawnEnemy.
struct TopUp {
  int zorluk;
  int before;
  int after;
};
void PrintTo(const TopUp& c, std::ostream* os) {
  *os << "zorluk " << c.zorluk << ", " << c.before << " on the road";
}

class RaceTrafficTopUpTest : public RaceRoadTest, public ::testing::WithParamInterface<TopUp> {};

TEST_P(RaceTrafficTopUpTest, ARecycleFillsTheRoadToItsLimitAndOneMoreAtTheLimit) {
  const TopUp& c = GetParam();
  StartRun(2);
  run().zorluk = c.zorluk;
  // Only the counter is set; no vehicles are put out to match it. The active ones found afterwards
  // are therefore just those this call placed, after - before of them.
  road().enemyCount = c.before;
  road().SpawnEnemy();
  EXPECT_EQ(road().enemyCount, c.after);
  const auto placed = ActiveVehicles();
  ASSERT_EQ(static_cast<int>(placed.size()), c.after - c.before);
  constexpr float kLaneX[] = {4.5f, 1.5f, -1.5f, -4.5f};
  for (engine::GameObject* object : placed) {
    const Vehicle& vehicle = *object->GetComponent<Vehicle>();
    // The lane is checked with ASSERT because serit - 1 indexes kLaneX below, and a lane outside 1
    // to 4 would read past its ends.
    ASSERT_GE(vehicle.serit, 1);
    ASSERT_LE(vehicle.serit, 4);
    EXPECT_EQ(object->transform().position(), glm::vec3(kLaneX[vehicle.serit - 1], -6.2f, 140));
    EXPECT_EQ(vehicle.speed < 0, vehicle.serit >= 3) << "two-way: lanes 3 and 4 come towards the craft";
  }
}

// The limit is the step plus 4. At step 1 a count of 0 or 3 is filled up to 5, a count of exactly
// 5 gets one more, and 6 is already above the limit and stays. Step 6 does the same around 10.
INSTANTIATE_TEST_SUITE_P(Race, RaceTrafficTopUpTest,
                         ::testing::Values(TopUp{1, 0, 5}, TopUp{1, 3, 5}, TopUp{1, 5, 6}, TopUp{1, 6, 6},
                                           TopUp{6, 0, 10}, TopUp{6, 10, 11}, TopUp{6, 11, 11}),
                         [](const auto& info) {
                           return "Step" + std::to_string(info.param.zorluk) + "From" +
                                  std::to_string(info.param.before);
                         });

TEST_F(RaceRoadTest, TopUpStopsWhenTheVehiclePoolRunsDry) {
  StartRun(2);
  run().zorluk = 6;
  const size_t copies = VehicleCopies().size();
  ASSERT_EQ(copies, 12u);
  // Eight of the twelve copies are taken by hand, so four are left to place, fewer than the ten
  // the limit asks for.
  for (size_t i = 0; i < copies - 4; ++i) VehicleCopies()[i]->SetActive(true);
  road().enemyCount = 0;
  road().SpawnEnemy();  // must return although the count stays below the limit of 10
  EXPECT_EQ(road().enemyCount, 4);
  EXPECT_EQ(ActiveVehicles().size(), copies);
}

// The recycling volume's own rule, whatever the layers let reach it.
struct Recycled {
  const char* tag;
  bool switchedOff;
};
void PrintTo(const Recycled& c, std::ostream* os) {
  *os << c.tag;
}

class RaceRecyclerRuleTest : public RaceRoadTest, public ::testing::WithParamInterface<Recycled> {};

TEST_P(RaceRecyclerRuleTest, SwitchesOffWhatPassedExceptTheCraftTheGatesAndObstacles) {
  StartRun(1);
  Limit& limit = *engine::Find("Limit")->GetComponent<Limit>();
  // The probe has nothing but a tag and a collider, and the handler is called directly, so the
  // outcome depends on the tag alone and not on layers or physics.
  engine::GameObject& probe = scene().CreateObject("Probe");
  probe.SetTag(GetParam().tag);
  auto& volume = probe.AddComponent<engine::BoxCollider>();
  road().enemyCount = 3;
  limit.OnTriggerEnter(volume);
  EXPECT_EQ(probe.activeSelf(), !GetParam().switchedOff);
  // Only a vehicle lowers the count of vehicles on the road, here from 3 to 2; other tags leave it
  // alone even when their object is switched off.
  EXPECT_EQ(road().enemyCount, std::string_view(GetParam().tag) == "Enemy" ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Race, RaceRecyclerRuleTest,
                         ::testing::Values(Recycled{"Enemy", true}, Recycled{"Gold", true},
                                           Recycled{"Star", true}, Recycled{"Kalp", true},
                                           Recycled{"Nos", true}, Recycled{"Untagged", true},
                                           Recycled{"Player", false}, Recycled{"CheckPoint", false},
                                           Recycled{"Finish", false}, Recycled{"Engel", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(RaceRoadTest, ThingsPassingTheRecyclerGoBackToTheirPoolsButTheCraftGatesAndObstaclesStay) {
  StartRace([] { Write(kMod.key, 1); });
  StopTheRoad();
  constexpr float kBehind = -40;  // inside the recycling volume
  // Vehicle, coin and craft stand at x 4.5, 0 and -4.5, so they reach the recycler without
  // touching one another. That matters because the craft is not made untouchable in this test.
  PlaceVehicle(0, {4.5f, -6.2f, kBehind}, 1, 0);
  road().enemyCount = 1;
  engine::GameObject* coin = ObjectPooler::Instance->GetPooledObject("Gold");
  coin->transform().SetPosition({0, -4.5f, kBehind});
  coin->SetActive(true);
  craft().transform().SetPosition({-4.5f, -3, kBehind});
  engine::GameObject& gate =
      engine::Instantiate(run().checkPointLine, {0, -6, kBehind - 2.5f}, glm::quat(1, 0, 0, 0));
  auto& tiles = TileObjectPooler::Instance->tilePooledObjects;
  engine::GameObject& gantryTile = **std::find_if(
      tiles.begin(), tiles.end(), [](engine::GameObject* t) { return t->name() == "TileGantry"; });
  gantryTile.transform().SetPosition({0, 0, kBehind - 8});  // its beam stands 8 into the tile
  gantryTile.SetActive(true);

  // The road is stopped and the vehicle has speed 0, so whatever is switched off in these frames
  // went because of where it stands.
  Step(3);
  EXPECT_FALSE(VehicleCopies()[0]->activeSelf());
  EXPECT_EQ(road().enemyCount, 0);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_TRUE(craft().gameObject().activeSelf());
  EXPECT_FALSE(craft().isFinal);
  EXPECT_TRUE(gate.activeSelf());
  EXPECT_TRUE(gantryTile.activeSelf());
  EXPECT_TRUE(gantryTile.transform().Find("Gantry")->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
