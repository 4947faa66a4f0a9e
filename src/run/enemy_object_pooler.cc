/*
 * Fills the pool once, on creation, in template order. Later requests only choose among those
 * copies, so nothing is built during a hand-out.
 */
#include "run/enemy_object_pooler.h"

#include <cassert>

#include "platform/core/scene.h"
#include "run/pool_copies.h"
#include "services/scene_names.h"

namespace game {

void EnemyObjectPooler::OnCreate() {
  TakeInstance();
  enemiesParent = engine::Find(objects::kEnemiesParent);
  // The copies need this parent, so it must be found before the loop.
  assert(enemiesParent && "the race scene needs an active object named EnemiesParent on the road");
  for (const engine::ObjectTemplate& enemy : enemies)
    enemyPooledObjects.push_back(&MakePooledCopy(enemy, &enemiesParent->transform()));
}

engine::GameObject* EnemyObjectPooler::GetEnemyPooledObject() {
  return PickRandomFreeCopy(enemyPooledObjects, randomX);
}

}  // namespace game
