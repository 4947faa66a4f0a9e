#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "assets/scene_state.h"
#include "platform/core/random.h"
#include "run/enemy_object_pooler.h"
#include "run/follow_camera.h"
#include "run/object_pooler.h"
#include "run/tile_object_pooler.h"
#include "run/vehicle.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

// The end state of the seeded, scripted run below, folded into one number. It changes only when the
// game's rules or tuning change what a run does; then fly the run once, check that the change is the
// intended one, and record the value the failure prints.
constexpr uint64_t kRecordedRunDigest = 10867368609929863920ull;

using nlohmann::json;

json QuatJson(glm::quat q) {
  return json::array({q.w, q.x, q.y, q.z});
}

json PlacementJson(const engine::GameObject& object) {
  return {{"active", object.activeInHierarchy()},
          {"position", VectorJson(object.transform().position())},
          {"rotation", QuatJson(object.transform().rotation())}};
}

json TrafficState() {
  json traffic = json::array();
  for (const engine::GameObject* copy : EnemyObjectPooler::Instance->enemyPooledObjects) {
    json vehicle = PlacementJson(*copy);
    if (const auto* driver = copy->GetComponent<Vehicle>())
      vehicle.update({{"speed", driver->speed},
                      {"slowSpeed", driver->slowSpeed},
                      {"targetX", driver->targetX},
                      {"serit", driver->serit},
                      {"isSolla", driver->isSolla},
                      {"isYavasla", driver->isYavasla}});
    traffic.push_back(std::move(vehicle));
  }
  return traffic;
}

json PoolState(const std::vector<engine::GameObject*>& copies) {
  json pool = json::array();
  for (const engine::GameObject* copy : copies) {
    json entry = PlacementJson(*copy);
    entry["tag"] = copy->tag();
    pool.push_back(std::move(entry));
  }
  return pool;
}

json StoredKeys() {
  json keys = json::object();
  auto note = [&](std::string_view key) {
    const auto value = engine::SettingsStore::Get().Find(key);
    if (!value) return;
    if (value->type == engine::SettingType::Int)
      keys[std::string(key)] = value->AsInt();
    else
      keys[std::string(key)] = value->AsFloat();
  };
  for (std::string_view key : {kMoney.key.name, kMyCar.key.name, kYarisanCar.key.name, kMod.key.name,
                               kLevel.key.name, kOynananLevel.key.name, kBest1.key.name, kBest2.key.name})
    note(key);
  for (int aircraft = 0; aircraft < kAircraftCount; ++aircraft)
    for (std::string_view key :
         {kCar[aircraft].name, kEngine[aircraft].name, kBrake[aircraft].name, kManevra[aircraft].name})
      note(key);
  return keys;
}

// FNV-1a: small, and the same on every machine.
uint64_t Digest(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

class RaceDeterminismTest : public testing_support::RaceTest {
 protected:
  // A seeded, scripted minute of two-way traffic, weaving; the scene's state at its end.
  json Fly(uint64_t seed) {
    engine::Random::Seed(seed);
    StartRace([] { Write(kMod.key, 2); });
    SetThrottle(1);
    for (int second = 0; second < 60; ++second) {
      SetJoystick({second % 7 < 3 ? 0.6f : -0.6f, second % 5 < 2 ? 0.3f : -0.2f});
      StepSeconds(1);
    }
    json state = DescribeSceneState();
    state["seed"] = seed;
    return state;
  }

  // Ninety seconds at full throttle through the densest two-way traffic, above the road blocks and
  // below the gantry beams, so the run goes on and every vehicle rule gets its turn.
  void CruiseThroughTopStepTraffic(uint64_t seed) {
    engine::Random::Seed(seed);
    StartRace([] { Write(kMod.key, 2); });
    craft().transform().SetPosition({0, 0, 0});
    run().zorluk = 6;
    SetThrottle(1);
    StepSeconds(90);
  }

  // Everything the run leaves behind, exact to the last bit of every float.
  json EndState() {
    json state = DescribeSceneState();
    state["craftPlacement"] = PlacementJson(craft().gameObject());
    state["camera"] = PlacementJson(FollowCamera::Instance->gameObject());
    state["road"] = {{"placement", PlacementJson(road().gameObject())},
                     {"spawnZ", road().spawnZ},
                     {"enemyCount", road().enemyCount}};
    state["traffic"] = TrafficState();
    state["pickups"] = PoolState(ObjectPooler::Instance->pooledObjects);
    state["tiles"] = PoolState(TileObjectPooler::Instance->tilePooledObjects);
    state["storedKeys"] = StoredKeys();
    return state;
  }
};

TEST_F(RaceDeterminismTest, TheSameSeedAndInputsGiveTheSameRun) {
  json first = Fly(21);
  json second = Fly(21);
  EXPECT_EQ(first.dump(), second.dump());
  EXPECT_GT(first["run"]["distance"].get<float>(), 1.0f) << "the run went somewhere";
  json other = Fly(22);
  EXPECT_NE(first["run"].dump(), other["run"].dump()) << "another seed brings other traffic";
}

TEST_F(RaceDeterminismTest, TheScriptedRunsEndAsRecorded) {
  json state;
  Fly(21);
  state["weaving"] = EndState();
  CruiseThroughTopStepTraffic(21);
  state["cruising"] = EndState();
  ASSERT_FALSE(state["cruising"]["craft"]["isFinal"].get<bool>()) << "the cruise flew on to its end";
  const uint64_t digest = Digest(state.dump());
  EXPECT_EQ(digest, kRecordedRunDigest) << "the runs now end as " << state.dump();
}

}  // namespace
}  // namespace game
