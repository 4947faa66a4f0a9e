#include "platform/physics/box_collider.h"

#include <cassert>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"

namespace engine {

BoxCollider::~BoxCollider() {
  // Still a member only when its whole scene is torn down without deactivating anything.
  if (world_) world_->Remove(*this);
}

Bounds BoxCollider::worldBounds() const {
  const Transform& placement = transform();
  const uint64_t version = placement.orientationVersion();
  if (!reach_.valid || reach_.orientationVersion != version || reach_.center != center || reach_.size != size)
    RefreshReach(version);
  const glm::vec3 middle = placement.position() + reach_.middleOffset;
  return {middle - reach_.halfExtent, middle + reach_.halfExtent};
}

void BoxCollider::RefreshReach(uint64_t version) const {
  const Transform& placement = transform();
  const glm::vec3 scale = placement.lossyScale();
  const glm::quat rotation = placement.rotation();
  // abs() as well, since a mirrored model carries a negative scale.
  const glm::vec3 half = glm::abs(scale * size) * 0.5f;
  // Each turned axis of the box reaches along every world axis by its share of that half-size.
  const glm::mat3 axes = glm::mat3_cast(rotation);
  reach_ = {version,
            center,
            size,
            rotation * (scale * center),
            glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z,
            true};
}

void BoxCollider::OnActivated() {
  assert(PhysicsWorld::Exists() &&
         "create the PhysicsWorld before activating colliders; the runtime owns one");
  PhysicsWorld::Get().Add(*this);
}

void BoxCollider::OnDeactivated() {
  if (world_) world_->Remove(*this);
}

}  // namespace engine
