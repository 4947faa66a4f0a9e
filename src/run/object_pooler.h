// The pickup pool: copies of the gold, star, heart and nitro templates made before the first frame,
// handed out by tag and growing on demand for kinds that may expand.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/shared_instance.h"
#include "run/object_pool_item.h"

namespace game {

class ObjectPooler : public engine::Component, public engine::SharedInstance<ObjectPooler> {
 public:
  engine::GameObject* Consumables = nullptr;
  std::vector<engine::GameObject*> pooledObjects;
  std::vector<ObjectPoolItem> itemsToPool;

  void OnCreate() override;
  void OnStart() override;

  // A free copy with exactly this tag, or null.
  engine::GameObject* GetPooledObject(std::string_view tag);

 private:
  engine::GameObject& AddCopy(const ObjectPoolItem& item);
};

}  // namespace game
