#include "render/view_frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) {
  // A point is in view where -w <= x, y, z <= w in clip space: each bound is a row sum.
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
  for (size_t i = 0; i < planes_.size(); ++i) normalLengths_[i] = glm::length(glm::vec3(planes_[i]));
}

bool ViewFrustum::MayShow(glm::vec3 center, float radius) const {
  for (size_t i = 0; i < planes_.size(); ++i)
    if (glm::dot(glm::vec3(planes_[i]), center) + planes_[i].w < -radius * normalLengths_[i]) return false;
  return true;
}

}  // namespace engine
