// The tile strip both roads keep, the race's and the menu backdrop's: tiles taken from the tile pool
// and laid one after another along the pool's parent, nearest first.
#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// Takes a free tile from the tile pool, lays it at local z (x and y 0), switches it on and appends it.
// A pool with no free tile is logged and nothing is laid.
void LayPooledTile(std::vector<engine::GameObject*>& activeTiles, float localZ);
// Switches the nearest tile off, which returns it to the pool, and drops it from the strip.
void DropNearestTile(std::vector<engine::GameObject*>& activeTiles);

}  // namespace game
