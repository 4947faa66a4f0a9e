// A physics body: the colliders on its object and beneath it belong to it and never report each
// other. A kinematic body is moved by its components and reports the velocity it moved at, which the
// crosshair watches; a dynamic one is moved by the world, as the menu turntable coasts after a drag.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
 public:
  bool isKinematic = true;
  // World units per second.
  glm::vec3 velocity{0};
  // Radians per second about a world axis.
  glm::vec3 angularVelocity{0};
  // Per second: a free spin decays as exp(-angularDrag * t).
  float angularDrag = 0.05f;
  // Also the moment of inertia about every axis (a unit radius of gyration): a turntable needs a
  // body that spins the same whichever way its model is built, not a true inertia tensor.
  float mass = 1;

  ~Rigidbody() override;

  // A world-space torque that acts over the next physics step only; a kinematic body ignores it.
  void AddTorque(glm::vec3 torque) { torque_ += torque; }

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  friend class PhysicsWorld;

  void Advance(float deltaTime);
  void Integrate(float deltaTime);
  void ReportMotion(float deltaTime);
  // Where the body stood at the last step or when it joined; a pooled vehicle placed while
  // switched off has not moved.
  void RememberPlacement();

  PhysicsWorld* world_ = nullptr;
  glm::vec3 torque_{0};
  glm::vec3 previousPosition_{0};
  glm::quat previousRotation_{1, 0, 0, 0};
};

}  // namespace engine
