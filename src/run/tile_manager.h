// The road mover: slides the road, and everything riding on it, towards the craft; keeps seven tiles
// laid ahead, recycling the nearest once it has passed; and uses that moment to lay coins or a bonus
// and to top up the traffic. It also creates the player's chosen aircraft when the race scene loads.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/shared_instance.h"

namespace game {

class TileManager : public engine::Component, public engine::SharedInstance<TileManager> {
 public:
  std::vector<engine::ObjectTemplate> cars;
  float goldPosX = 0;
  float spawnZ = 0;
  const float tileLength = 30;
  const int amnTilesOnScreen = 7;
  std::vector<engine::GameObject*> activeTiles;
  bool tersMiymis = false;
  int enemyCount = 0;
  int yarisanCar = 0;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void SpawnTileAtStart(int i);
  void SpawnTile();
  void DeleteTile();
  void SpawnGolds(float z);
  void SpawnStar(float z);
  void SpawnKalp(float z);
  void SpawnNos(float z);
  void SpawnEnemy();

  // Where the recycled tile's depth is checked and what lies beyond.
  static constexpr float kRecycleDepth = -26;
  static constexpr float kPickupDepth = 120;
  static constexpr float kVehicleDepth = 140;
  static constexpr float kPickupHeight = -4.5f;
  static constexpr float kVehicleHeight = -6.2f;
  static constexpr float kCraftHeight = -3;

 private:
  void CreateCraft();
  void PlacePickup(engine::GameObject& pickup, float x, float z, glm::quat rotation);
};

}  // namespace game
