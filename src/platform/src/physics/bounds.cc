/*
 * Finds where a ray enters an axis-aligned box by intersecting the stretches it spends between
 * each pair of faces.
 */
#include "platform/physics/bounds.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, float& distance) const {
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      // Parallel to this pair of faces: either always between them or never.
      if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
      continue;
    }
    float near = (min[axis] - origin[axis]) / direction[axis];
    float far = (max[axis] - origin[axis]) / direction[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  // With stretches 2 to 5, 3 to 4 and 1 to 6, the ray enters at 3 and leaves at 4. A start inside
  // the box gives a negative enter and counts as a miss.
  if (enter > leave || enter < 0 || enter > maxDistance) return false;
  distance = enter;
  return true;
}

}  // namespace engine
