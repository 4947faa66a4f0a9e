/*
 * Switches off what enters the volume, except the tags kept below.
 */
#include "run/limit.h"

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "run/tile_manager.h"
#include "services/scene_names.h"

namespace game {

void Limit::OnTriggerEnter(engine::BoxCollider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.CompareTag(tags::kEnemy)) {
    // A vehicle leaves the road's count here, as in PlaneTrigger::Hit.
    --TileManager::Instance->enemyCount;
    object.SetActive(false);
    return;
  }
  // The craft, gates and obstacles stay active.
  for (const char* kept : {tags::kPlayer, tags::kCheckPoint, tags::kFinish, tags::kEngel})
    if (object.CompareTag(kept)) return;
  object.SetActive(false);
}

}  // namespace game
