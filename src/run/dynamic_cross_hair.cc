/*
 * Picks a goal size from the watched body's velocity each frame, eases the current size towards it
 * and writes that to the rectangle.
 */
#include "run/dynamic_cross_hair.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/rect_transform.h"

namespace game {
namespace {

constexpr float kMovingSquaredSpeed = 0.2f;

}  // namespace

bool DynamicCrossHair::isMoving() const {
  // Comparing squares avoids a root; the threshold is a speed of about 0.45.
  return fpsPlayer && glm::dot(fpsPlayer->velocity, fpsPlayer->velocity) > kMovingSquaredSpeed;
}

void DynamicCrossHair::OnStart() {
  currentSize = restingSize;
  rectile = gameObject().GetComponent<engine::RectTransform>();
}

void DynamicCrossHair::OnFrame() {
  const float goal = isMoving() ? maxSize : restingSize;
  // The clamp stops a long frame from carrying the size past its goal.
  currentSize += (goal - currentSize) * std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
  if (rectile) rectile->sizeDelta = {currentSize, currentSize};
}

}  // namespace game
