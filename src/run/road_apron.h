// The stretch of plain road behind the first tile. The road is recycled once a tile's start is 26
// behind the craft, so for a while the first tile starts only 4 ahead; the top view looks down
// behind the craft, and the traffic drives on back to the recycling volume. The apron stands still, a
// shade below the tiles, from far behind up to just under where the first tile starts, so that it
// never lies under the road it fills in for: there it would cost its pixels twice for nothing.
#pragma once

#include "platform/core/component.h"

namespace engine {
class Transform;
}

namespace game {

class RoadApron : public engine::Component {
 public:
  // Its meshes are one tile long, from local z 0 forward; the object is stretched along z.
  engine::Transform* stretch = nullptr;
  float tileLength = 30;
  // World z: where the apron begins, and the farthest it ever needs to reach.
  float start = -50;
  float farthestEnd = 10;
  // How far it reaches under the first tile, so no seam shows between them.
  float overlap = 0.5f;

  void OnStart() override;
  // After the road has moved and recycled its tiles.
  void OnAfterFrame() override;

 private:
  void Reach();
};

}  // namespace game
