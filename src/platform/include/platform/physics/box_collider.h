// A box-shaped trigger volume: a pickup, a gate, a vehicle's body or one of the zones around it. The
// game has no solid contacts, so every collider is a trigger. It belongs to the physics world while
// active and enabled, which is what makes a pooled object switched back on enter its overlaps afresh.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/instance_list.h"
#include "platform/physics/bounds.h"

namespace engine {

class PhysicsWorld;

class BoxCollider : public Component, public InstanceList<BoxCollider> {
 public:
  BoxCollider() : InstanceList(this) {}
  // In the object's local space, so the box turns and scales with its object.
  glm::vec3 center{0};
  glm::vec3 size{1};

  ~BoxCollider() override;

  // The world-space box that bounds this one, as its object is placed now.
  Bounds worldBounds() const;

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  friend class PhysicsWorld;

  // What the box's placement takes from the object's world rotation and scale, kept while they and the
  // box's own centre and size stay as they were: on the moving road only the position changes.
  struct Reach {
    uint64_t orientationVersion = 0;
    glm::vec3 center{0};
    glm::vec3 size{0};
    glm::vec3 middleOffset{0};  // the centre's offset from the object's world position
    glm::vec3 halfExtent{0};    // half the world box's size
    bool valid = false;
  };
  void RefreshReach(uint64_t orientationVersion) const;

  mutable Reach reach_;
  PhysicsWorld* world_ = nullptr;
  // Given afresh at every join, so pairs remembered from an earlier membership never match again.
  uint64_t joinId_ = 0;
};

}  // namespace engine
