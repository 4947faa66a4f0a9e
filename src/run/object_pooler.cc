/*
 * Keeps the copies of all kinds in one flat list, which OnStart fills and GetPooledObject scans by
 * tag.
 */
#include "run/object_pooler.h"

#include <cassert>

#include "platform/core/scene.h"
#include "run/pool_copies.h"

namespace game {

void ObjectPooler::OnCreate() {
  KeepFirstInstance();
}

void ObjectPooler::OnStart() {
  assert(Consumables && "ObjectPooler.Consumables: set the pickups' parent in the scene");
  pooledObjects.clear();
  for (const ObjectPoolItem& item : itemsToPool)
    for (int i = 0; i < item.amountToPool; ++i) AddCopy(item);
}

engine::GameObject& ObjectPooler::AddCopy(const ObjectPoolItem& item) {
  engine::GameObject& copy = MakePooledCopy(item.objectToPool, &Consumables->transform());
  pooledObjects.push_back(&copy);
  return copy;
}

engine::GameObject* ObjectPooler::GetPooledObject(std::string_view tag) {
  // Being inactive is what marks a copy as free, so a caller that leaves one switched off can be
  // handed it again.
  for (engine::GameObject* copy : pooledObjects)
    if (!copy->activeInHierarchy() && copy->CompareTag(tag)) return copy;
  for (const ObjectPoolItem& item : itemsToPool)
    if (item.shouldExpand && item.objectToPool.tag == tag) return &AddCopy(item);
  // Null means no free copy and no matching kind that may expand.
  return nullptr;
}

}  // namespace game
