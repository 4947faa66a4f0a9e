// The vehicle pool: one copy of each traffic-vehicle template under "EnemiesParent", handed out at
// random. The newest pool is the shared one.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/shared_instance.h"

namespace game {

class EnemyObjectPooler : public engine::Component, public engine::SharedInstance<EnemyObjectPooler> {
 public:
  engine::GameObject* enemiesParent = nullptr;
  std::vector<engine::ObjectTemplate> enemies;
  std::vector<engine::GameObject*> enemyPooledObjects;
  int randomX = 0;

  void OnCreate() override;
  engine::GameObject* GetEnemyPooledObject();
};

}  // namespace game
