/*
 * Slides the road in physics steps and watches its nearest tile each frame. When that tile passes
 * kRecycleDepth, one pass lays a far tile, pickups and traffic, then releases the near tile. Tiles
 * are laid in the moving parent's local space, while pickups and vehicles are placed at fixed
 * world depths.
 */
#include "run/tile_manager.h"

#include <cassert>

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "run/enemy_object_pooler.h"
#include "run/game_canvas.h"
#include "run/object_pooler.h"
#include "run/plane_controller.h"
#include "run/road_tiles.h"
#include "run/vehicle.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"

namespace game {
namespace {

// Lane draws k = 0..3 for stars, hearts and nitro.
constexpr float kPickupLaneX[] = {-4.5f, -1.5f, 1.5f, 4.5f};

// serit is the lane number that Vehicle::Solla switches on, so these numbers and its cases must
// stay in step.
struct VehicleLane {
  int serit;
  float x;
  bool opposite;
};
constexpr VehicleLane kVehicleLanes[] = {
    {1, 4.5f, false}, {2, 1.5f, false}, {3, -1.5f, true}, {4, -4.5f, true}};

const glm::quat kWorldAxes(1, 0, 0, 0);

}  // namespace

void TileManager::OnCreate() {
  if (!KeepFirstInstance()) return;
  yarisanCar = Read(kYarisanCar);
  CreateCraft();
}

void TileManager::CreateCraft() {
  if (yarisanCar < 0 || yarisanCar >= static_cast<int>(cars.size()) || !cars[yarisanCar]) {
    // yarisanCar is also set back to 0, so the field names the aircraft really created.
    engine::Log::Error(engine::ShortText("No aircraft template for yarisanCar ")
                           .AppendInt(yarisanCar)
                           .Append("; flying aircraft 0"));
    yarisanCar = 0;
  }
  assert(!cars.empty() && cars[0] && "TileManager.cars: the scene must give at least aircraft 0");
  engine::GameObject& craft = engine::Instantiate(cars[yarisanCar]);
  glm::vec3 position = craft.transform().position();
  position.y = kCraftHeight;
  craft.transform().SetPosition(position);
}

void TileManager::OnStart() {
  activeTiles.clear();
  // Seven tiles of 30 start at 0 to 180, so the next one belongs at 210.
  spawnZ = tileLength * static_cast<float>(amnTilesOnScreen);
  for (int i = 0; i < amnTilesOnScreen; ++i) SpawnTileAtStart(i);
}

void TileManager::OnFrame() {
  if (GameCanvas::Instance->isPaused || activeTiles.empty()) return;
  if (activeTiles.front()->transform().position().z >= kRecycleDepth) return;
  // The new tile is laid before the old one is released, so the pool needs at least eight copies:
  // seven on the road and one free.
  SpawnTile();
  SpawnGolds(kPickupDepth);
  SpawnEnemy();
  DeleteTile();
}

void TileManager::OnPhysicsStep() {
  if (GameCanvas::Instance->isPaused || engine::Time::timeScale() <= 0) return;
  // The check above keeps the divisor positive. At speed 100, a step of 0.02 and time scale 1, the
  // road moves 1.4.
  const float travel =
      PlaneController::Instance->speed * 0.7f * (engine::Time::deltaTime() / engine::Time::timeScale());
  transform().Translate({0, 0, -travel}, engine::Space::World);
}

void TileManager::SpawnTileAtStart(int i) {
  LayPooledTile(activeTiles, tileLength * static_cast<float>(i));
}

void TileManager::SpawnTile() {
  LayPooledTile(activeTiles, spawnZ);
  spawnZ += tileLength;
}

void TileManager::DeleteTile() {
  DropNearestTile(activeTiles);
}

void TileManager::PlacePickup(engine::GameObject& pickup, float x, float z, glm::quat rotation) {
  pickup.transform().SetPosition({x, kPickupHeight, z});
  pickup.transform().SetRotation(rotation);
  pickup.SetActive(true);
}

void TileManager::SpawnGolds(float z) {
  const GameCanvas& run = *GameCanvas::Instance;
  // Draws 0 to 8: four values choose a coin lane, two a star, two a heart and one nitro. A bonus
  // whose condition fails leaves this stretch without pickups.
  switch (engine::Random::Range(0, 9)) {
    case 0:
      goldPosX = 4.5f;
      break;
    case 1:
      goldPosX = 1.5f;
      break;
    case 2:
      goldPosX = -4.5f;
      break;
    case 5:
      goldPosX = -1.5f;
      break;
    case 3:
    case 4:
      if (HasMission(run.runMode()) && run.toplananStar < run.gorevStar) SpawnStar(z);
      return;
    case 6:
    case 8:
      if (run.health <= 2) SpawnKalp(z);
      return;
    case 7:
      if (run.nosTime < 4) SpawnNos(z);
      return;
  }
  // Two to five coins, 10 apart: three starting at 120 lie at 120, 130 and 140. If the pool has no
  // coin, that place stays empty.
  const int coins = engine::Random::Range(1, 5) + 1;
  const glm::quat roadRotation = transform().rotation();
  for (int i = 0; i < coins; ++i, z += 10)
    if (engine::GameObject* coin = ObjectPooler::Instance->GetPooledObject(tags::kGold))
      PlacePickup(*coin, goldPosX, z, roadRotation);
}

void TileManager::SpawnStar(float z) {
  const int lane = engine::Random::Range(0, 4);
  if (engine::GameObject* star = ObjectPooler::Instance->GetPooledObject(tags::kStar))
    PlacePickup(*star, kPickupLaneX[lane], z, kWorldAxes);
}

void TileManager::SpawnKalp(float z) {
  const int lane = engine::Random::Range(0, 6);
  // Draws 4 and 5 give nothing, so a third of the hearts asked for are not laid.
  if (lane >= 4) return;
  if (engine::GameObject* heart = ObjectPooler::Instance->GetPooledObject(tags::kKalp))
    PlacePickup(*heart, kPickupLaneX[lane], z, kWorldAxes);
}

void TileManager::SpawnNos(float z) {
  const int lane = engine::Random::Range(0, 4);
  if (engine::GameObject* nitro = ObjectPooler::Instance->GetPooledObject(tags::kNos))
    PlacePickup(*nitro, kPickupLaneX[lane], z, engine::EulerToQuat({250, -90, -90}));
}

void TileManager::SpawnEnemy() {
  const int limit = GameCanvas::Instance->zorluk + 4;
  // A count equal to the limit still adds one vehicle. With zorluk 1 the limit is 5: a count of 3
  // rises to 5, 5 rises to 6, and 6 adds none.
  if (enemyCount > limit) return;
  do {
    const VehicleLane& lane = kVehicleLanes[engine::Random::Range(0, 4)];
    tersMiymis = lane.opposite;
    engine::GameObject* vehicle = EnemyObjectPooler::Instance->GetEnemyPooledObject();
    // An exhausted pool would otherwise keep this loop drawing lanes for ever.
    if (!vehicle) return;
    ++enemyCount;
    vehicle->transform().SetPosition({lane.x, kVehicleHeight, kVehicleDepth});
    // Clears the half turn a reused vehicle may keep from an oncoming trip; DefineMove turns it
    // relative to this rotation, so it must come afterwards.
    vehicle->transform().SetRotation(transform().rotation());
    vehicle->SetActive(true);
    vehicle->GetComponent<Vehicle>()->DefineMove(tersMiymis, lane.serit);
  } while (enemyCount < limit);
}

}  // namespace game
