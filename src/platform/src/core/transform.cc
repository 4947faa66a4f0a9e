/*
 * Stores placement relative to a parent and works out world placement on demand. Setters change
 * local values and mark the subtree dirty; readers go through RefreshWorld(), which brings the
 * ancestors up to date first. Everything below a dirty transform is dirty too, so marking can stop
 * at one already marked, and a clean transform has only clean ancestors.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "platform/core/game_object.h"

namespace engine {
namespace {

// Gives a value from 0 up to, but not including, 360. fmod keeps the sign, so -90 becomes 270. A
// tiny negative rounds to exactly 360 when added, which the last test turns into 0.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped = 0;
  return wrapped;
}

// An axis divided by zero gives 0, so a flattened scale does not spread infinities.
glm::vec3 SafeDivide(glm::vec3 a, glm::vec3 b) {
  auto divide = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
  return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

// The rightmost factor acts first: the turn is about z, then x, then y. QuatToEuler() extracts in
// the same order, but wraps its angles, so -10 comes back as 350.
glm::quat EulerToQuat(glm::vec3 e) {
  const glm::vec3 r = glm::radians(e);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(glm::quat q) {
  float yaw = 0, pitch = 0, roll = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), yaw, pitch, roll);
  return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)), WrapDegrees(glm::degrees(roll))};
}

// Follows one name per level and returns this transform for an empty path. Among children of equal
// name it takes the first and does not go back to try another.
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto child = std::find_if(node->children_.begin(), node->children_.end(),
                                    [&](Transform* t) { return t->owner_.name() == name; });
    if (child == node->children_.end()) return nullptr;
    node = *child;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(node);
}

Transform& Transform::root() {
  Transform* node = this;
  while (node->parent_) node = node->parent_;
  return *node;
}

// A transform counts as its own child, so SetParent() also refuses to make it its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node; node = node->parent_)
    if (node == &ancestor) return true;
  return false;
}

// Changes only the links. A transform that lives on needs marking afterwards, as SetParent() does.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPlacement) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // Read before the links change, as these values depend on the old parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(this);
  if (keepWorldPlacement) {
    if (newParent) {
      localPosition_ = newParent->InverseTransformPoint(worldPosition);
      localRotation_ = glm::inverse(newParent->rotation()) * worldRotation;
      localScale_ = SafeDivide(worldScale, newParent->lossyScale());
    } else {
      localPosition_ = worldPosition;
      localRotation_ = worldRotation;
      localScale_ = worldScale;
    }
  }
  orientationDirty_ = false;  // force the whole subtree to be marked
  MarkOrientationDirty();
  // The cached offset belongs to the old parent.
  offsetDirty_ = true;
  owner_.OnParentChanged();
}

void Transform::SetLocalPosition(glm::vec3 position) {
  localPosition_ = position;
  // Only this transform's own offset changes. Its children keep theirs, which depend on this one's
  // rotation and scale, and need just a new sum.
  offsetDirty_ = true;
  MarkPositionDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
  localRotation_ = rotation;
  MarkOrientationDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  localScale_ = scale;
  // Scale shares the rotation's mark, because both change the offsets of everything below.
  MarkOrientationDirty();
}

void Transform::MarkPositionDirty() {
  if (positionDirty_) return;
  positionDirty_ = true;
  for (Transform* child : children_) child->MarkPositionDirty();
}

void Transform::MarkOrientationDirty() {
  if (orientationDirty_) return;
  orientationDirty_ = true;
  positionDirty_ = true;
  for (Transform* child : children_) child->MarkOrientationDirty();
}

// A parent at (10, 0, 0) with scale 2 and no rotation puts local (1, 0, 0) at offset (2, 0, 0), so
// at (12, 0, 0) in the world. If the parent then only moves, the stored offset is reused and just
// the addition is repeated.
void Transform::RefreshWorld() const {
  if (!positionDirty_) return;
  if (parent_) {
    parent_->RefreshWorld();
    if (orientationDirty_) {
      worldRotation_ = parent_->worldRotation_ * localRotation_;
      worldScale_ = parent_->worldScale_ * localScale_;
    }
    if (orientationDirty_ || offsetDirty_)
      offsetInParent_ = parent_->worldRotation_ * (parent_->worldScale_ * localPosition_);
    worldPosition_ = parent_->worldPosition_ + offsetInParent_;
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  // Counts changes of rotation or scale, not mere moves.
  if (orientationDirty_) ++orientationVersion_;
  positionDirty_ = orientationDirty_ = offsetDirty_ = false;
}

void Transform::SetPosition(glm::vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

// Multiplying on the right turns about the transform's own axes, on the left about the world's.
void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
  const glm::quat turn = EulerToQuat(eulerDegrees);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * rotation());
}

void Transform::Translate(glm::vec3 offset, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

glm::vec3 Transform::TransformPoint(glm::vec3 localPoint) const {
  RefreshWorld();
  return worldPosition_ + worldRotation_ * (worldScale_ * localPoint);
}

// Undoes TransformPoint() in reverse order: position, rotation, then scale. An axis with zero
// scale yields 0.
glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const {
  RefreshWorld();
  return SafeDivide(glm::inverse(worldRotation_) * (worldPoint - worldPosition_), worldScale_);
}

}  // namespace engine
