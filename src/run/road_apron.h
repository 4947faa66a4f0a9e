// Plain stretches of road behind the first tile. The road is recycled once a tile's start is 26
// behind the craft, so for a while the first tile starts only 4 ahead; the top view looks down behind
// the craft, and the traffic drives on back to the recycling volume. The stretches follow the first
// tile, laid end to end behind it as tiles are, so the road behind it keeps its paint and barriers
// and nothing under it is drawn twice.
#pragma once

#include <vector>

#include "platform/core/component.h"

namespace engine {
class Transform;
}

namespace game {

class RoadApron : public engine::Component {
 public:
  // Each a tile long, its meshes from local z 0 forward; the first goes right behind the first tile.
  std::vector<engine::Transform*> stretches;
  float tileLength = 30;

  void OnStart() override;
  // After the road has moved and recycled its tiles.
  void OnAfterFrame() override;

 private:
  void Follow();
};

}  // namespace game
