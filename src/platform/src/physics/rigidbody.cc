#include "platform/physics/rigidbody.h"

#include <cassert>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"

namespace engine {

Rigidbody::~Rigidbody() {
  // Still a member only when its whole scene is torn down without deactivating anything.
  if (world_) world_->Remove(*this);
}

void Rigidbody::OnActivated() {
  assert(PhysicsWorld::Exists() && "create the PhysicsWorld before activating bodies; the runtime owns one");
  RememberPlacement();
  PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDeactivated() {
  if (world_) world_->Remove(*this);
}

void Rigidbody::Advance(float deltaTime) {
  if (isKinematic)
    ReportMotion(deltaTime);
  else
    Integrate(deltaTime);
  torque_ = glm::vec3(0);
  RememberPlacement();
}

void Rigidbody::Integrate(float deltaTime) {
  assert(mass > 0 && "give the dynamic body a positive mass");
  angularVelocity += torque_ / mass * deltaTime;
  // Exact decay over the step, so the spin does not depend on the step length.
  angularVelocity *= std::exp(-angularDrag * deltaTime);
  Transform& placement = transform();
  if (velocity != glm::vec3(0)) placement.SetPosition(placement.position() + velocity * deltaTime);
  const float spin = glm::length(angularVelocity);
  if (spin == 0) return;
  const glm::quat turn = glm::angleAxis(spin * deltaTime, angularVelocity / spin);
  placement.SetRotation(glm::normalize(turn * placement.rotation()));
}

void Rigidbody::ReportMotion(float deltaTime) {
  const Transform& placement = transform();
  velocity = (placement.position() - previousPosition_) / deltaTime;
  glm::quat turn = placement.rotation() * glm::inverse(previousRotation_);
  if (turn.w < 0) turn = -turn;  // the short way round
  const glm::vec3 axis(turn.x, turn.y, turn.z);
  const float sinHalfAngle = glm::length(axis);
  if (sinHalfAngle == 0) {
    angularVelocity = glm::vec3(0);
    return;
  }
  // atan2 keeps small turns precise where acos of a value near 1 would not.
  const float angle = 2 * std::atan2(sinHalfAngle, turn.w);
  angularVelocity = axis / sinHalfAngle * (angle / deltaTime);
}

void Rigidbody::RememberPlacement() {
  previousPosition_ = transform().position();
  previousRotation_ = transform().rotation();
}

}  // namespace engine
