/*
 * Scrolls the whole strip backwards in physics steps and, once a frame, lays a tile at the far end
 * and drops the nearest when that one has passed the recycle depth. At most one tile is recycled
 * in a frame.
 */
#include "menu/tile_main_menu.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "run/road_tiles.h"

namespace game {

void TileMainMenu::OnStart() {
  activeTiles.clear();
  // The first free slot after the opening tiles: with three tiles of 30 they lie at 0, 30 and 60,
  // and the next goes to 90.
  spawnZ = tileLength * static_cast<float>(amnTilesOnScreen);
  for (int i = 0; i < amnTilesOnScreen; ++i) SpawnTileAtStart(i);
}

void TileMainMenu::OnFrame() {
  if (propeller) propeller->transform().Rotate({0, speed * 100 * engine::Time::deltaTime(), 0});
  if (activeTiles.empty() || activeTiles.front()->transform().position().z >= kRecycleDepth) return;
  SpawnTile();
  DeleteTile();
}

void TileMainMenu::OnPhysicsStep() {
  transform().Translate({0, 0, -speed * engine::Time::deltaTime()}, engine::Space::World);
}

void TileMainMenu::SpawnTileAtStart(int i) {
  LayPooledTile(activeTiles, tileLength * static_cast<float>(i));
}

void TileMainMenu::SpawnTile() {
  LayPooledTile(activeTiles, spawnZ);
  spawnZ += tileLength;
}

void TileMainMenu::DeleteTile() {
  DropNearestTile(activeTiles);
}

}  // namespace game
