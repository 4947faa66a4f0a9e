// The tile pool: one copy of each road-tile template under the road, handed out at random. The menu
// backdrop has one of its own, so the newest pool is the shared one.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/shared_instance.h"

namespace game {

class TileObjectPooler : public engine::Component, public engine::SharedInstance<TileObjectPooler> {
 public:
  std::vector<engine::ObjectTemplate> tiles;
  std::vector<engine::GameObject*> tilePooledObjects;
  int randomX = 0;

  void OnCreate() override;
  engine::GameObject* GetTilePooledObject();
};

}  // namespace game
