#include "platform/render/mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Halves of a quad whose normals are this close (about a twentieth of a degree) light alike.
constexpr float kFlatQuadCosine = 0.9999996f;

}  // namespace

Mesh& Mesh::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.push_back({a, normal, paint});
  vertices.push_back({b, normal, paint});
  vertices.push_back({c, normal, paint});
  indices.insert(indices.end(), {first, first + 1, first + 2});
  return *this;
}

Mesh& Mesh::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  // A flat quad shares its corners between its two triangles: a third fewer vertices to transform.
  // One that is bent gets each half its own normal.
  if (glm::dot(normal, glm::normalize(glm::cross(c - a, d - a))) < kFlatQuadCosine) {
    AddTriangle(a, b, c);
    return AddTriangle(a, c, d);
  }
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(),
                  {{a, normal, paint}, {b, normal, paint}, {c, normal, paint}, {d, normal, paint}});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  return *this;
}

Mesh& Mesh::AddBox(glm::vec3 centre, glm::vec3 size, uint8_t faces) {
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 lo = centre - h, hi = centre + h;
  // Each face ordered so its normal points outward.
  if (faces & kBack) AddQuad({lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z});
  if (faces & kFront) AddQuad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});
  if (faces & kLeft) AddQuad({lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z});
  if (faces & kRight) AddQuad({hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z});
  if (faces & kTop) AddQuad({lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z});
  if (faces & kBottom)
    AddQuad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z});
  return *this;
}

Mesh& Mesh::AddCylinder(glm::vec3 centre, float radius, float length, int axis, int sides, uint8_t faces) {
  constexpr uint8_t kLowEnd[] = {kLeft, kBottom, kBack}, kHighEnd[] = {kRight, kTop, kFront};
  // Local frame with u, v across the axis and w along it.
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  auto point = [&](float angle, float along) {
    glm::vec3 p = centre;
    p[u] += radius * std::cos(angle);
    p[v] += radius * std::sin(angle);
    p[axis] += along;
    return p;
  };
  const float half = length * 0.5f;
  glm::vec3 capLow = centre, capHigh = centre;
  capLow[axis] -= half;
  capHigh[axis] += half;
  for (int i = 0; i < sides; ++i) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
    AddQuad(point(a0, -half), point(a1, -half), point(a1, half), point(a0, half));
    if (faces & kHighEnd[axis]) AddTriangle(capHigh, point(a0, half), point(a1, half));
    if (faces & kLowEnd[axis]) AddTriangle(capLow, point(a1, -half), point(a0, -half));
  }
  return *this;
}

}  // namespace engine
