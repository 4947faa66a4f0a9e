/*
 * Adds tiles at the back of the caller's list and removes them from the front, so list order stays
 * road order.
 */
#include "run/road_tiles.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "run/tile_object_pooler.h"

namespace game {

void LayPooledTile(std::vector<engine::GameObject*>& activeTiles, float localZ) {
  engine::GameObject* tile = TileObjectPooler::Instance->GetTilePooledObject();
  if (!tile) {
    engine::Log::Error("The tile pool has no free tile; the road needs more tile copies");
    return;
  }
  // Placed before it is switched on; local z keeps the strip even however far the parent has
  // moved.
  tile->transform().SetLocalPosition({0, 0, localZ});
  tile->SetActive(true);
  activeTiles.push_back(tile);
}

void DropNearestTile(std::vector<engine::GameObject*>& activeTiles) {
  if (activeTiles.empty()) return;
  activeTiles.front()->SetActive(false);
  activeTiles.erase(activeTiles.begin());
}

}  // namespace game
