// The part of the world a camera sees, as six planes, so the renderer can leave out what lies wholly
// outside it before llvmpipe spends its single vertex thread on it: tiles and traffic behind the chase
// camera, posts beside the road.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class ViewFrustum {
 public:
  // From a view-projection matrix, OpenGL's clip space.
  explicit ViewFrustum(const glm::mat4& viewProjection);

  // False only when the sphere lies wholly outside, so nothing that could show is ever left out.
  bool MayShow(glm::vec3 center, float radius) const;

 private:
  // Each plane's normal (not of unit length) and offset; inside is where dot(normal, p) + w >= 0.
  std::array<glm::vec4, 6> planes_;
  std::array<float, 6> normalLengths_;
};

}  // namespace engine
