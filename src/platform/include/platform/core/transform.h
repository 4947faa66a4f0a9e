// Placement of a scene object: local position, rotation and scale under an optional parent, with
// world placement derived on demand. The road, its tiles and the traffic riding it form a hierarchy
// that moves every physics step, so world placement is cached and recomputed only when dirty, and a
// move that only translates the road shifts what rides on it without turning anything again.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class Space { Self, World };

// Euler angles are degrees and apply about z, then x, then y.
glm::quat EulerToQuat(glm::vec3 eulerDegrees);
// Angles in [0, 360).
glm::vec3 QuatToEuler(glm::quat rotation);

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t index) const { return children_[index]; }
  // A descendant by a path of names joined by '/', inactive objects included.
  Transform* Find(std::string_view path) const;
  Transform& root();
  // Keeps the world placement unless told otherwise, as re-parenting a crashed craft onto a car must.
  void SetParent(Transform* newParent, bool keepWorldPlacement = true);
  bool IsChildOf(const Transform& ancestor) const;

  // Local placement.
  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  glm::vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalPosition(glm::vec3 position);
  void SetLocalRotation(glm::quat rotation);
  void SetLocalScale(glm::vec3 scale);
  void SetLocalEulerAngles(glm::vec3 eulerDegrees) { SetLocalRotation(EulerToQuat(eulerDegrees)); }

  // World placement.
  // Inline, as the physics step reads every collider's placement: a clean cache costs one test.
  glm::vec3 position() const {
    if (positionDirty_) RefreshWorld();
    return worldPosition_;
  }
  glm::quat rotation() const {
    if (positionDirty_) RefreshWorld();
    return worldRotation_;
  }
  glm::vec3 lossyScale() const {
    if (positionDirty_) RefreshWorld();
    return worldScale_;
  }
  glm::vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetEulerAngles(glm::vec3 eulerDegrees) { SetRotation(EulerToQuat(eulerDegrees)); }

  void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
  void Translate(glm::vec3 offset, Space space = Space::Self);

  glm::vec3 TransformPoint(glm::vec3 localPoint) const;
  glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
  // Counts the changes of world rotation and scale, so a cache of anything that depends on them alone
  // (a collider's reach) knows when to refresh.
  uint64_t orientationVersion() const {
    if (positionDirty_) RefreshWorld();
    return orientationVersion_;
  }
  glm::vec3 TransformDirection(glm::vec3 localDirection) const { return rotation() * localDirection; }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

 private:
  friend class Scene;
  void MarkPositionDirty();
  void MarkOrientationDirty();
  void RefreshWorld() const;
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};

  // Each flag on a transform implies the same flag on its descendants, so marking stops at the first
  // child that has it. Stale rotation and scale imply a stale position.
  mutable bool positionDirty_ = false;
  mutable bool orientationDirty_ = false;
  // The local position moved; this transform's alone, as it shifts its children without turning them.
  mutable bool offsetDirty_ = false;
  // The local position in world axes and scale: the parent's world position plus this is the world
  // position, so a parent that only moved costs its subtree one addition each.
  mutable glm::vec3 offsetInParent_{0};
  mutable uint64_t orientationVersion_ = 0;
  mutable glm::vec3 worldPosition_{0};
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable glm::vec3 worldScale_{1};
};

}  // namespace engine
