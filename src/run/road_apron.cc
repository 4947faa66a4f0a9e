#include "run/road_apron.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "run/tile_manager.h"

namespace game {

void RoadApron::OnStart() {
  Reach();
}

void RoadApron::OnAfterFrame() {
  Reach();
}

void RoadApron::Reach() {
  if (!stretch) return;
  float end = farthestEnd;
  const TileManager* road = TileManager::Instance;
  if (road && !road->activeTiles.empty())
    end = std::clamp(road->activeTiles.front()->transform().position().z + overlap, start + overlap,
                     farthestEnd);
  const glm::vec3 scale = stretch->localScale();
  stretch->SetLocalScale({scale.x, scale.y, (end - start) / tileLength});
}

}  // namespace game
