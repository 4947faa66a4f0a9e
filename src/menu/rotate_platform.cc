/*
 * Turns the display at a fixed rate until the first drag, then leaves it to the physics body.
 * OnDrag only sets flags and stops the old spin, OnPhysicsStep turns pointer movement into torque,
 * and OnFrame ends the drag on release.
 */
#include "menu/rotate_platform.h"

#include <cassert>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"

namespace game {

void RotatePlatform::OnStart() {
  rb = gameObject().GetComponent<engine::Rigidbody>();
  assert(rb && "RotatePlatform needs a dynamic Rigidbody on its own object (the menu scene's turntable)");
}

void RotatePlatform::OnDrag() {
  // Each drag first stops the spin it finds, once.
  if (!isZero) {
    // Cleared only on release, so later drag calls of the same gesture don't cancel the spin the
    // torque is building.
    isZero = true;
    rb->angularVelocity = glm::vec3(0);
  }
  dragging = true;
  isTouch = true;
}

void RotatePlatform::OnFrame() {
  if (!isTouch) transform().Rotate({0, 0, rotSpeed * engine::Time::deltaTime()});
  if (engine::Input::Get().WasPointerReleased()) {
    dragging = false;
    isZero = false;
  }
}

void RotatePlatform::OnPhysicsStep() {
  if (!dragging) return;
  const float a = engine::Input::Get().GetAxis(engine::Axis::MouseX);
  // With a gain of 1000, an axis value of 0.5 and a 0.02 s step, the torque is 10 about the
  // downward axis.
  rb->AddTorque(glm::vec3(0, -1, 0) * (a * rotationSpeed * engine::Time::deltaTime()));
}

}  // namespace game
