/*
 * Builds one JSON object of the state a run ends in and hashes its text into a 64-bit number.
 * RunEndState starts from DescribeSceneState, adds a section for each hub here whose Instance is
 * set, then the stored progress; RunDigest dumps the result to text and passes it to Fnv1a. The
 * game is only read. Adding, renaming or dropping a field changes the digest, so numbers recorded
 * before such a change stop matching.
 */
#include "assets/run_digest.h"

#include <string>
#include <vector>

#include "assets/scene_state.h"
#include "platform/core/game_object.h"
#include "platform/settings/settings_store.h"
#include "run/enemy_object_pooler.h"
#include "run/follow_camera.h"
#include "run/object_pooler.h"
#include "run/plane_controller.h"
#include "run/tile_manager.h"
#include "run/tile_object_pooler.h"
#include "run/vehicle.h"
#include "services/settings_keys.h"

namespace game {
namespace {

using nlohmann::json;

// The scalar part comes first, so no rotation reads [1, 0, 0, 0].
json QuatJson(glm::quat q) {
  return json::array({q.w, q.x, q.y, q.z});
}

json PlacementJson(const engine::GameObject& object) {
  return {{"active", object.activeInHierarchy()},
          {"position", VectorJson(object.transform().position())},
          {"rotation", QuatJson(object.transform().rotation())}};
}

// Entries follow the pool's order, so the same vehicles pooled in another order give another
// digest. A copy without a Vehicle component keeps its placement alone.
json TrafficState(const EnemyObjectPooler& pooler) {
  json traffic = json::array();
  for (const engine::GameObject* copy : pooler.enemyPooledObjects) {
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

// Inactive copies are listed too, so where a returned copy was left lying also counts towards the
// digest.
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
    // A key that was never stored is left out rather than written as 0, so the two cases give
    // different states.
    if (!value) return;
    // Int settings stay whole numbers in the JSON; a value of another type is read as a float.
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

}  // namespace

// Outside the race the hubs' Instance pointers are null and their sections are simply absent.
json RunEndState() {
  json state = DescribeSceneState();
  if (const PlaneController* craft = PlaneController::Instance)
    state["craftPlacement"] = PlacementJson(craft->gameObject());
  if (const FollowCamera* camera = FollowCamera::Instance)
    state["camera"] = PlacementJson(camera->gameObject());
  if (const TileManager* road = TileManager::Instance)
    state["road"] = {{"placement", PlacementJson(road->gameObject())},
                     {"spawnZ", road->spawnZ},
                     {"enemyCount", road->enemyCount}};
  if (const EnemyObjectPooler* traffic = EnemyObjectPooler::Instance)
    state["traffic"] = TrafficState(*traffic);
  if (const ObjectPooler* pickups = ObjectPooler::Instance)
    state["pickups"] = PoolState(pickups->pooledObjects);
  if (const TileObjectPooler* tiles = TileObjectPooler::Instance)
    state["tiles"] = PoolState(tiles->tilePooledObjects);
  state["storedKeys"] = StoredKeys();
  return state;
}

// The JSON library keeps object keys sorted, so the order of assignments in RunEndState does not
// affect the number, while array order does. It writes NaN and infinity both as null, so the
// digest cannot tell them apart.
uint64_t RunDigest() {
  return Fnv1a(RunEndState().dump());
}

// The multiplication wraps modulo 2^64 by design. Empty text returns the starting value unchanged.
uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // Where char is signed, a byte such as 0xE9 would otherwise widen with its upper bits set and
    // give a different hash from one machine to another.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace game
