/*
 * Picks the one holder to show from the tile's local z, and switches holders only when that z has
 * changed since the last look.
 */
#include "run/tile_scenery.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace game {

size_t TileScenery::ShownAt(float along) const {
  if (surroundings.empty()) return 0;
  // With three holders of 800 each, 1700 gives stretch 2, and 2500 gives stretch 3, which wraps to
  // holder 0.
  const auto stretch = static_cast<long long>(std::floor(std::max(along, 0.0f) / stretchLength));
  return static_cast<size_t>(stretch % static_cast<long long>(surroundings.size()));
}

void TileScenery::OnStart() {
  Show();
}

void TileScenery::OnAfterFrame() {
  // Tiles stand still on their road until the pool moves one ahead.
  if (transform().localPosition().z != shownFor_) Show();
}

void TileScenery::Show() {
  shownFor_ = transform().localPosition().z;
  const size_t shown = ShownAt(shownFor_);
  for (size_t i = 0; i < surroundings.size(); ++i)
    if (surroundings[i]->activeSelf() != (i == shown)) surroundings[i]->SetActive(i == shown);
}

}  // namespace game
