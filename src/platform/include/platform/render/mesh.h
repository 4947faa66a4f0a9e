// A triangle mesh in an object's local space: flat-shaded procedural shapes (road, cars, coins,
// gates), built once by the game's assets and shared by every object that shows them. Light and fog
// are worked out at the corners, so a long surface that reaches into the fog is best made of pieces
// a road tile long or shorter.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  // Multiplies the instance's colour: white leaves it as it is, so one mesh can carry a livery, a
  // stripe or a canopy and still be tinted as a whole.
  glm::vec3 paint{1};
};

class Mesh {
 public:
  std::string name;
  std::vector<MeshVertex> vertices;
  // Three per triangle, ordered so that cross(b - a, c - a) points out of the shape. In our x-right,
  // y-up, z-forward world that order looks clockwise from outside; Camera::ViewMatrix mirrors it.
  std::vector<uint32_t> indices;
  // What the Add* calls below paint their faces with.
  glm::vec3 paint{1};

  // The faces of a box, so that those nothing can see are left out: a post's top inside its rail,
  // the underside of what lies on the ground.
  enum BoxFaces : uint8_t {
    kBack = 1,  // -z
    kFront = 2,
    kLeft = 4,  // -x
    kRight = 8,
    kTop = 16,  // +y
    kBottom = 32,
    kSides = kBack | kFront | kLeft | kRight,
    kAllFaces = kSides | kTop | kBottom,
  };

  // Appends an axis-aligned box centred at centre, each face with its own normal.
  Mesh& AddBox(glm::vec3 centre, glm::vec3 size, uint8_t faces = kAllFaces);
  // Appends a cylinder along the given axis (0 x, 1 y, 2 z), faceted with the given sides. Its ends
  // are the box faces across the axis (kLeft and kRight along x, and so on); the round side is always
  // there.
  Mesh& AddCylinder(glm::vec3 centre, float radius, float length, int axis, int sides,
                    uint8_t faces = kAllFaces);
  // Appends a flat triangle whose normal is cross(b - a, c - a).
  Mesh& AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
  Mesh& AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
};

}  // namespace engine
