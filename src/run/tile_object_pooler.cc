/*
 * Fills the pool once at creation; each later request only picks among those copies, returning
 * null when all are in use.
 */
#include "run/tile_object_pooler.h"

#include "platform/core/game_object.h"
#include "run/pool_copies.h"

namespace game {

void TileObjectPooler::OnCreate() {
  TakeInstance();
  for (const engine::ObjectTemplate& tile : tiles)
    tilePooledObjects.push_back(&MakePooledCopy(tile, &transform()));
}

engine::GameObject* TileObjectPooler::GetTilePooledObject() {
  return PickRandomFreeCopy(tilePooledObjects, randomX);
}

}  // namespace game
