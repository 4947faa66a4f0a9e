/*
 * Repositions the spare stretches from the first active tile at start and after each frame,
 * leaving them where they are while no tile is laid.
 */
#include "run/road_apron.h"

#include <glm/vec3.hpp>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "run/tile_manager.h"

namespace game {

void RoadApron::OnStart() {
  Follow();
}

void RoadApron::OnAfterFrame() {
  Follow();
}

void RoadApron::Follow() {
  const TileManager* road = TileManager::Instance;
  if (!road || road->activeTiles.empty()) return;
  const glm::vec3 firstTile = road->activeTiles.front()->transform().position();
  // With the first tile at z 4, they start at -26, -56 and so on.
  for (size_t i = 0; i < stretches.size(); ++i)
    stretches[i]->SetPosition(firstTile - glm::vec3(0, 0, tileLength * static_cast<float>(i + 1)));
}

}  // namespace game
