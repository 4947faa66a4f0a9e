// Shows the surroundings a tile is in: the road runs through each for a stretch, then the next, so a
// tile moved ahead by the pool takes up the surroundings of where it now lies. Only the look changes;
// which tile comes next and what it carries is the road's business.
#pragma once

#include <vector>

#include "platform/core/component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class TileScenery : public engine::Component {
 public:
  // One holder per surroundings, in the order the road meets them.
  std::vector<engine::GameObject*> surroundings;
  // How far along the road each surroundings lasts.
  float stretchLength = 800;

  // Which holder shows at a distance along the road.
  size_t ShownAt(float along) const;

  void OnStart() override;
  void OnAfterFrame() override;

 private:
  void Show();
  float shownFor_ = -1;
};

}  // namespace game
