// A handful of coins and stars thrown out from a point and fading, over a purchase in the garage.
// The pieces fly a fixed pattern rather than the game's random numbers, so a celebration never
// changes what a later run draws.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class PurchaseBurst : public engine::Component {
 public:
  static constexpr float kSeconds = 0.8f;

  // Children of the burst's object, which covers the screen; hidden between bursts.
  std::vector<engine::Image*> pieces;
  // How far the pieces fly, in reference units.
  float reach = 220;

  // Over the middle of the object's widget.
  void Play(const engine::GameObject& over);
  void OnFrame() override;

 private:
  void Place(float progress);

  glm::vec2 from_{0, 0};
  float elapsed_ = kSeconds;
};

}  // namespace game
