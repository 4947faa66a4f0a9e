// Keeps its UI rectangle over the point a little ahead of the craft, as the active camera sees it,
// so the crosshair on it marks where the craft is heading, widening while the craft steers; shown
// only while the craft flies.
#pragma once

#include "platform/core/component.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class DynamicCrossHair;

class AimMark : public engine::Component {
 public:
  // The craft, unless set.
  engine::Transform* target = nullptr;
  // The mark itself, shown and hidden here; it watches the craft's body unless told another.
  DynamicCrossHair* crossHair = nullptr;
  float distanceAhead = 20;

  void OnStart() override;
  // After the cameras have followed the craft this frame.
  void OnAfterFrame() override;

 private:
  engine::RectTransform* rect_ = nullptr;
};

}  // namespace game
