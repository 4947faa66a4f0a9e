#include "assets/meshes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <string>

namespace game::assets {
namespace {

using engine::Mesh;

// Builds each shape once per set of parameters and keeps it for the life of the program.
const Mesh& Cached(const std::string& key, const std::function<void(Mesh&)>& build) {
  static std::map<std::string, Mesh> meshes;
  auto [it, added] = meshes.try_emplace(key);
  if (added) {
    it->second.name = key;
    build(it->second);
  }
  return it->second;
}

std::string Key(const char* name, std::initializer_list<float> values) {
  std::string key = name;
  for (float value : values) key += ":" + std::to_string(value);
  return key;
}

// A flat polygon in the xy plane facing -z (towards the camera behind), extruded to thickness.
void AddPrism(Mesh& mesh, const std::vector<glm::vec2>& outline, float thickness) {
  const float front = -thickness / 2, back = thickness / 2;
  const glm::vec3 centreFront(0, 0, front), centreBack(0, 0, back);
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
    mesh.AddTriangle(centreFront, {b, front}, {a, front});
    mesh.AddTriangle(centreBack, {a, back}, {b, back});
    mesh.AddQuad({a, front}, {b, front}, {b, back}, {a, back});
  }
}

}  // namespace

// The lanes, and a paved shoulder on each side out to the craft's whole reach, a shade lighter.
const Mesh& RoadSurfaceMesh() {
  return Cached("road", [](Mesh& m) {
    m.AddBox({0, -7.05f, 15}, {13, 0.1f, 30}, Mesh::kTop);
    m.paint = glm::vec3(1.25f);
    for (float side : {-1.0f, 1.0f}) m.AddBox({side * 8.7f, -7.06f, 15}, {4.4f, 0.1f, 30}, Mesh::kTop);
  });
}

// Paint on the road and the verges beside it: only their tops show, their edges being too thin to see
// or hidden under the road's edge and the tile before.
const Mesh& LaneMarksMesh() {
  return Cached("laneMarks", [](Mesh& m) {
    for (float x : {-3.0f, 3.0f})
      for (float z = 1; z < 30; z += 6) m.AddBox({x, -6.99f, z + 1.5f}, {0.15f, 0.02f, 3}, Mesh::kTop);
    for (float x : {-0.12f, 0.12f}) m.AddBox({x, -6.99f, 15}, {0.1f, 0.02f, 30}, Mesh::kTop);
    for (float x : {-6.1f, 6.1f}) m.AddBox({x, -6.99f, 15}, {0.15f, 0.02f, 30}, Mesh::kTop);
  });
}

// The posts' tops are inside the rail; their undersides and the rail's face the ground, which no
// camera looks up from.
const Mesh& RoadsideBarrierMesh() {
  return Cached("roadsideBarrier", [](Mesh& m) {
    for (float x : {-10.75f, 10.75f}) {
      m.AddBox({x, -6.5f, 15}, {0.25f, 0.35f, 30}, Mesh::kSides | Mesh::kTop);
      for (float z = 2.5f; z < 30; z += 5) m.AddBox({x, -6.75f, z}, {0.15f, 0.5f, 0.15f}, Mesh::kSides);
    }
  });
}

const Mesh& LampPostMesh() {
  return Cached("lampPost", [](Mesh& m) {
    for (float side : {-1.0f, 1.0f}) {
      m.AddBox({11.3f * side, -3.5f, 10}, {0.25f, 7, 0.25f});
      m.AddBox({10.4f * side, 0, 10}, {2, 0.2f, 0.3f});
    }
  });
}

const Mesh& RoadBlockMesh() {
  return Cached("roadBlock", [](Mesh& m) {
    m.AddBox({0, -5.8f, 0}, {2.2f, 2.4f, 1.2f});
    m.AddBox({0, -4.5f, 0}, {2.6f, 0.2f, 1.4f});
  });
}

const Mesh& GantryMesh() {
  return Cached("gantry", [](Mesh& m) {
    m.AddBox({-7.4f, -2.5f, 0}, {0.5f, 9, 0.5f});
    m.AddBox({7.4f, -2.5f, 0}, {0.5f, 9, 0.5f});
    m.AddBox({0, 1.5f, 0}, {15.3f, 1.4f, 0.6f});
  });
}

// Traffic stands on the road, 0.8 below its own origin, and its roofs reach the tops of its volumes,
// so a craft that looks clear of a roof is clear of it.
const Mesh& CarBodyMesh() {
  return Cached("carBody", [](Mesh& m) {
    m.AddBox({0, -0.1f, 0}, {1.8f, 0.7f, 4});
    m.AddBox({0, 0.6f, -0.2f}, {1.6f, 0.7f, 2.1f});  // the cabin, glazed by CarGlassMesh
  });
}

const Mesh& CarGlassMesh() {
  return Cached("carGlass", [](Mesh& m) { m.AddBox({0, 0.62f, -0.2f}, {1.64f, 0.42f, 2.14f}); });
}

const Mesh& WheelsMesh(float length, float width) {
  return Cached(Key("wheels", {length, width}), [=](Mesh& m) {
    for (float x : {-width / 2, width / 2})
      for (float z : {-length * 0.32f, length * 0.32f}) m.AddCylinder({x, -0.45f, z}, 0.32f, 0.25f, 0, 10);
  });
}

const Mesh& TruckCabMesh() {
  return Cached("truckCab", [](Mesh& m) { m.AddBox({0, 0.45f, 3.1f}, {2.3f, 1.8f, 1.7f}); });
}

const Mesh& TruckGlassMesh() {
  return Cached("truckGlass", [](Mesh& m) { m.AddBox({0, 0.95f, 3.12f}, {2.34f, 0.5f, 1.74f}); });
}

const Mesh& TruckBoxMesh() {
  return Cached("truckBox", [](Mesh& m) { m.AddBox({0, 0.725f, -0.85f}, {2.4f, 2.15f, 6.2f}); });
}

const Mesh& BusBodyMesh() {
  return Cached("busBody", [](Mesh& m) { m.AddBox({0, 0.625f, 0}, {2.4f, 2.15f, 9}); });
}

const Mesh& BusGlassMesh() {
  return Cached("busGlass", [](Mesh& m) { m.AddBox({0, 1.1f, 0.05f}, {2.44f, 0.6f, 8.94f}); });
}

const Mesh& LampsMesh(float z, float spacing) {
  return Cached(Key("lamps", {z, spacing}), [=](Mesh& m) {
    for (float x : {-spacing / 2, spacing / 2}) m.AddBox({x, 0, z}, {0.38f, 0.16f, 0.08f});
  });
}

// A quad in the ground's plane, wound to face up whichever way its corners go round.
void AddGroundQuad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  if (glm::cross(b - a, c - a).y < 0) std::swap(b, d);
  m.AddQuad(a, b, c, d);
}

const Mesh& ShadowFillMesh() {
  return Cached("shadowFill", [](Mesh& m) {
    m.AddCylinder({0, 0, 0}, 1, 0.02f, 1, 16);
    m.AddBox({0, 0, 0}, {2.2f, 0.02f, 0.5f}, Mesh::kTop);  // the wings, so it reads as the craft's own
  });
}

const Mesh& ShadowRingMesh() {
  return Cached("shadowRing", [](Mesh& m) {
    constexpr int kSides = 24;
    auto at = [](int i, float radius) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSides;
      return glm::vec3(radius * std::cos(angle), 0.012f, radius * std::sin(angle));
    };
    for (int i = 0; i < kSides; ++i)
      AddGroundQuad(m, at(i, 0.84f), at(i, 1.06f), at(i + 1, 1.06f), at(i + 1, 0.84f));
  });
}

const Mesh& CoinMesh() {
  return Cached("coin", [](Mesh& m) { m.AddCylinder({0, 0, 0}, 0.45f, 0.12f, 2, 16); });
}

const Mesh& StarMesh() {
  return Cached("star", [](Mesh& m) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 10; ++i) {
      const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5;
      const float radius = i % 2 == 0 ? 0.55f : 0.23f;
      outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    AddPrism(m, outline, 0.18f);
  });
}

const Mesh& HeartMesh() {
  return Cached("heart", [](Mesh& m) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 24; ++i) {
      const float t = glm::two_pi<float>() * static_cast<float>(i) / 24;
      const float x = 16 * std::pow(std::sin(t), 3.0f);
      const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
      outline.push_back({x * 0.032f, y * 0.032f});
    }
    // The parametric outline runs clockwise; prisms expect counter-clockwise.
    std::reverse(outline.begin(), outline.end());
    AddPrism(m, outline, 0.2f);
  });
}

const Mesh& CanisterMesh() {
  return Cached("canister", [](Mesh& m) {
    m.AddCylinder({0, 0, 0}, 0.3f, 0.8f, 1, 12);
    m.AddCylinder({0, 0.5f, 0}, 0.1f, 0.2f, 1, 8);
  });
}

const Mesh& GateMesh() {
  return Cached("gate", [](Mesh& m) {
    m.AddBox({-7.5f, 0, 0}, {0.6f, 8, 0.6f});
    m.AddBox({7.5f, 0, 0}, {0.6f, 8, 0.6f});
    m.AddBox({0, 4, 0}, {15.6f, 1.2f, 0.6f});
  });
}

const Mesh& FuselageMesh(float length, float radius) {
  return Cached(Key("fuselage", {length, radius}), [=](Mesh& m) {
    m.AddCylinder({0, 0, 0}, radius, length, 2, 10);
    // A pointed nose.
    const int sides = 10;
    const glm::vec3 tip(0, 0, length / 2 + radius * 1.6f);
    for (int i = 0; i < sides; ++i) {
      const float a0 = glm::two_pi<float>() * static_cast<float>(i) / sides;
      const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / sides;
      const glm::vec3 p0(radius * std::sin(a0), radius * std::cos(a0), length / 2);
      const glm::vec3 p1(radius * std::sin(a1), radius * std::cos(a1), length / 2);
      m.AddTriangle(tip, p1, p0);
    }
  });
}

const Mesh& WingsMesh(float span, float chord, float sweep) {
  return Cached(Key("wings", {span, chord, sweep}), [=](Mesh& m) {
    for (float side : {-1.0f, 1.0f}) {
      const float root = 0.15f * side, tip = span / 2 * side;
      m.AddBox({(root + tip) / 2, 0, -sweep / 2}, {std::abs(tip - root), 0.06f, chord});
    }
  });
}

const Mesh& TailMesh() {
  return Cached("tail", [](Mesh& m) {
    m.AddBox({0, 0.3f, -0.9f}, {0.06f, 0.55f, 0.45f});
    m.AddBox({0, 0.05f, -0.95f}, {0.9f, 0.05f, 0.35f});
  });
}

const Mesh& TurntableMesh() {
  return Cached("turntable", [](Mesh& m) {
    m.AddCylinder({0, 0, -0.75f}, 2.1f, 0.16f, 2, 40);
    m.AddCylinder({0, 0, -0.9f}, 2.3f, 0.14f, 2, 40);
  });
}

const Mesh& PropellerMesh() {
  return Cached("propeller", [](Mesh& m) {
    m.AddBox({0, 0, 0}, {0.9f, 0.08f, 0.03f});
    m.AddBox({0, 0, 0}, {0.08f, 0.9f, 0.03f});
  });
}

const Mesh& FlameMesh() {
  return Cached("flame", [](Mesh& m) { m.AddCylinder({0, 0, -0.5f}, 0.12f, 1, 2, 8); });
}

const Mesh& SpeedLinesMesh() {
  return Cached("speedLines", [](Mesh& m) {
    for (int i = 0; i < 12; ++i) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / 12;
      m.AddBox({2.2f * std::cos(angle), 1.4f * std::sin(angle) + 0.6f, 4 + static_cast<float>(i % 3)},
               {0.03f, 0.03f, 2.5f});
    }
  });
}

}  // namespace game::assets
