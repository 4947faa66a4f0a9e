// The menu backdrop's road: an endless strip of three tiles scrolling under the aircraft on display,
// recycled through the menu scene's own tile pool, while the aircraft's propeller spins.
#pragma once

#include <vector>

#include "platform/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class TileMainMenu : public engine::Component {
 public:
  float spawnZ = 0;
  float tileLength = 30;
  int amnTilesOnScreen = 3;
  // Scroll speed in units a second.
  float speed = 100;
  std::vector<engine::GameObject*> activeTiles;
  engine::GameObject* propeller = nullptr;

  // A tile is recycled once its world z has passed this.
  static constexpr float kRecycleDepth = -35;

  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void SpawnTileAtStart(int i);
  void SpawnTile();
  void DeleteTile();
};

}  // namespace game
