// A square crosshair that widens while the body it watches moves and narrows back when it rests, so
// the mark itself says "on the move". It works wherever it sits on a UI rectangle; nothing calls it.
#pragma once

#include "platform/core/component.h"

namespace engine {
class RectTransform;
class Rigidbody;
}  // namespace engine

namespace game {

class DynamicCrossHair : public engine::Component {
 public:
  engine::RectTransform* rectile = nullptr;
  // May be absent: the crosshair then rests.
  engine::Rigidbody* fpsPlayer = nullptr;
  float restingSize = 0;
  float maxSize = 0;
  float speed = 0;
  float currentSize = 0;

  // Moving faster than a crawl: the squared speed above 0.2.
  bool isMoving() const;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace game
