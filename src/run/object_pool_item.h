// One kind of pickup in the pickup pool: the template to copy, how many copies to make up front and
// whether the pool may make more when every copy is in use.
#pragma once

#include "platform/core/object_template.h"

namespace game {

struct ObjectPoolItem {
  engine::ObjectTemplate objectToPool;
  int amountToPool = 0;
  bool shouldExpand = true;
};

}  // namespace game
