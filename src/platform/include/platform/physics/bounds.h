// An axis-aligned box in world space. The physics world tests colliders and rays against these, so a
// turned collider counts as the box that bounds it, which is all a straight road's triggers need.
#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace engine {

struct Bounds {
  glm::vec3 min{0};
  glm::vec3 max{0};

  // A box round nothing yet: the first point it grows to becomes the whole box.
  static Bounds Empty() {
    return {glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
  }

  // Grown round no point yet.
  bool empty() const { return min.x > max.x; }
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  // One of the eight corners: bits 0, 1 and 2 of the index pick the far side along x, y and z.
  glm::vec3 Corner(int index) const {
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
  }

  void Encapsulate(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  // Strict, so boxes that only share a face do not overlap: a coin resting on a tile is not inside it.
  bool Overlaps(const Bounds& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y &&
           min.z < other.max.z && other.min.z < max.z;
  }

  // Where a ray of unit direction enters the box, if it does within maxDistance. A ray that starts
  // inside the box never enters it, so a camera within a large volume still picks what lies beyond.
  bool IntersectRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, float& distance) const;
};

}  // namespace engine
