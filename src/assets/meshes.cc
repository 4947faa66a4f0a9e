#include "assets/meshes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <mutex>
#include <string>

namespace game::assets {
using engine::Mesh;

// A shape never changes once built, so every game in the process shares it. Games on other threads
// may ask for one at the same time, hence the lock (which a shape built from others takes again); the
// map's entries stay where they are as it grows.
const Mesh& CachedMesh(const std::string& key, const std::function<void(Mesh&)>& build) {
  static std::recursive_mutex guard;
  static std::map<std::string, Mesh> meshes;
  const std::lock_guard lock(guard);
  auto [it, added] = meshes.try_emplace(key);
  if (added) {
    it->second.name = key;
    build(it->second);
  }
  return it->second;
}

namespace {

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
  return CachedMesh("road", [](Mesh& m) {
    m.AddBox({0, -7.05f, 15}, {13, 0.1f, 30}, Mesh::kTop);
    m.paint = glm::vec3(1.25f);
    for (float side : {-1.0f, 1.0f}) m.AddBox({side * 8.7f, -7.06f, 15}, {4.4f, 0.1f, 30}, Mesh::kTop);
  });
}

// Paint on the road and the verges beside it: only their tops show, their edges being too thin to see
// or hidden under the road's edge and the tile before.
const Mesh& LaneMarksMesh() {
  return CachedMesh("laneMarks", [](Mesh& m) {
    for (float x : {-3.0f, 3.0f})
      for (float z = 1; z < 30; z += 6) m.AddBox({x, -6.99f, z + 1.5f}, {0.15f, 0.02f, 3}, Mesh::kTop);
    for (float x : {-0.12f, 0.12f}) m.AddBox({x, -6.99f, 15}, {0.1f, 0.02f, 30}, Mesh::kTop);
    for (float x : {-6.1f, 6.1f}) m.AddBox({x, -6.99f, 15}, {0.15f, 0.02f, 30}, Mesh::kTop);
  });
}

// The posts' tops are inside the rail; their undersides and the rail's face the ground, which no
// camera looks up from, and their outer faces look away from the road, which every camera stays over.
const Mesh& RoadsideBarrierMesh() {
  return CachedMesh("roadsideBarrier", [](Mesh& m) {
    for (float x : {-10.75f, 10.75f}) {
      const uint8_t outer = x < 0 ? Mesh::kLeft : Mesh::kRight;
      const auto sides = static_cast<uint8_t>(Mesh::kSides & ~outer);
      m.AddBox({x, -6.5f, 15}, {0.25f, 0.35f, 30}, sides | Mesh::kTop);
      for (float z = 2.5f; z < 30; z += 5) m.AddBox({x, -6.75f, z}, {0.15f, 0.5f, 0.15f}, sides);
    }
  });
}

// Beyond the barrier too: their outer faces look away from the road, the post's foot is in the ground
// and its top inside the arm.
const Mesh& LampPostMesh() {
  return CachedMesh("lampPost", [](Mesh& m) {
    for (float side : {-1.0f, 1.0f}) {
      const uint8_t outer = side < 0 ? Mesh::kLeft : Mesh::kRight;
      m.AddBox({11.3f * side, -3.5f, 10}, {0.25f, 7, 0.25f}, static_cast<uint8_t>(Mesh::kSides & ~outer));
      m.AddBox({10.4f * side, 0, 10}, {2, 0.2f, 0.3f}, static_cast<uint8_t>(Mesh::kAllFaces & ~outer));
    }
  });
}

// Hazards are painted in warning orange and black bands, which nothing else on the road wears.
constexpr glm::vec3 kWarning{0.98f, 0.48f, 0.08f}, kWarningBand{0.08f, 0.08f, 0.08f};

const Mesh& RoadBlockMesh() {
  return CachedMesh("roadBlock", [](Mesh& m) {
    constexpr int kBands = 6;
    const float band = 2.4f / kBands;
    for (int i = 0; i < kBands; ++i) {
      m.paint = i % 2 ? kWarningBand : kWarning;
      m.AddBox({0, -7 + band * (static_cast<float>(i) + 0.5f), 0}, {2.2f, band, 1.2f},
               i + 1 == kBands ? Mesh::kSides | Mesh::kTop : Mesh::kSides);
    }
    m.paint = kWarning;
    m.AddBox({0, -4.5f, 0}, {2.6f, 0.2f, 1.4f});
    // A lamp on top that glows red on every side.
    m.paint = {1, 0.2f, 0.1f};
    m.AddBox({0, -4.25f, 0}, {0.3f, 0.3f, 0.3f}, Mesh::kSides | Mesh::kTop);
  });
}

const Mesh& GantryMesh() {
  return CachedMesh("gantry", [](Mesh& m) {
    m.paint = {0.55f, 0.57f, 0.6f};
    m.AddBox({-7.4f, -2.5f, 0}, {0.5f, 9, 0.5f}, Mesh::kSides);
    m.AddBox({7.4f, -2.5f, 0}, {0.5f, 9, 0.5f}, Mesh::kSides);
    // The beam, the part that ends a run, in slanted-looking bands across its whole span.
    constexpr int kBands = 11;
    const float band = 15.3f / kBands;
    for (int i = 0; i < kBands; ++i) {
      m.paint = i % 2 ? kWarningBand : kWarning;
      m.AddBox({-7.65f + band * (static_cast<float>(i) + 0.5f), 1.5f, 0}, {band, 1.4f, 0.6f},
               Mesh::kBack | Mesh::kFront | Mesh::kTop | Mesh::kBottom | (i == 0 ? Mesh::kLeft : 0) |
                   (i + 1 == kBands ? Mesh::kRight : 0));
    }
  });
}

// Traffic stands on the road, 0.8 below its own origin, and its roofs reach the tops of its volumes,
// so a craft that looks clear of a roof is clear of it.
// A box whose top is narrower and shorter than its base: a car's glazed cabin.
void AddTaperedBox(Mesh& m, glm::vec3 base, glm::vec2 bottom, glm::vec2 top, float height, float topShift) {
  const float y0 = base.y, y1 = base.y + height;
  auto corner = [&](float sx, float sz, bool high) {
    const glm::vec2 half = (high ? top : bottom) * 0.5f;
    return glm::vec3(base.x + sx * half.x, high ? y1 : y0, base.z + sz * half.y + (high ? topShift : 0));
  };
  const glm::vec3 lbb = corner(-1, -1, false), rbb = corner(1, -1, false), lfb = corner(-1, 1, false),
                  rfb = corner(1, 1, false), lbt = corner(-1, -1, true), rbt = corner(1, -1, true),
                  lft = corner(-1, 1, true), rft = corner(1, 1, true);
  m.AddQuad(lbb, lbt, rbt, rbb);  // back
  m.AddQuad(lfb, rfb, rft, lft);  // front
  m.AddQuad(lbb, lfb, lft, lbt);  // left
  m.AddQuad(rbb, rbt, rft, rfb);  // right
  m.AddQuad(lbt, lft, rft, rbt);  // top
}

const Mesh& CarBodyMesh() {
  return CachedMesh("carBody", [](Mesh& m) {
    m.AddBox({0, -0.15f, 0}, {1.8f, 0.6f, 4}, Mesh::kSides | Mesh::kTop);
    m.AddBox({0, 0.98f, -0.3f}, {1.34f, 0.06f, 1.3f}, Mesh::kSides | Mesh::kTop);  // the roof
  });
}

const Mesh& CarGlassMesh() {
  return CachedMesh("carGlass", [](Mesh& m) {
    AddTaperedBox(m, {0, 0.15f, -0.2f}, {1.6f, 2.3f}, {1.34f, 1.3f}, 0.8f, -0.1f);
  });
}

const Mesh& VanBodyMesh() {
  return CachedMesh("vanBody", [](Mesh& m) {
    m.AddBox({0, 0.2f, -0.3f}, {1.8f, 1.7f, 3.4f}, Mesh::kSides | Mesh::kTop);
    m.AddBox({0, -0.25f, 1.6f}, {1.8f, 0.8f, 0.8f}, Mesh::kSides | Mesh::kTop);  // the bonnet
  });
}

const Mesh& VanGlassMesh() {
  return CachedMesh("vanGlass", [](Mesh& m) {
    AddTaperedBox(m, {0, 0.15f, 1.25f}, {1.76f, 0.3f}, {1.76f, 0.05f}, 0.75f, -0.12f);
    m.AddBox({0, 0.6f, 0.8f}, {1.84f, 0.45f, 0.8f}, Mesh::kLeft | Mesh::kRight);
  });
}

// Wheels are a few pixels across in any view, and their inner ends face each other under the body.
const Mesh& WheelsMesh(float length, float width) {
  return CachedMesh(Key("wheels", {length, width}), [=](Mesh& m) {
    for (float x : {-width / 2, width / 2})
      for (float z : {-length * 0.32f, length * 0.32f})
        m.AddCylinder({x, -0.45f, z}, 0.32f, 0.25f, 0, 8, x < 0 ? Mesh::kLeft : Mesh::kRight);
  });
}

const Mesh& TruckCabMesh() {
  return CachedMesh("truckCab", [](Mesh& m) { m.AddBox({0, 0.45f, 3.1f}, {2.3f, 1.8f, 1.7f}); });
}

const Mesh& TruckGlassMesh() {
  return CachedMesh("truckGlass", [](Mesh& m) { m.AddBox({0, 0.95f, 3.12f}, {2.34f, 0.5f, 1.74f}); });
}

const Mesh& TruckBoxMesh() {
  return CachedMesh("truckBox", [](Mesh& m) { m.AddBox({0, 0.725f, -0.85f}, {2.4f, 2.15f, 6.2f}); });
}

const Mesh& BusBodyMesh() {
  return CachedMesh("busBody", [](Mesh& m) { m.AddBox({0, 0.625f, 0}, {2.4f, 2.15f, 9}); });
}

const Mesh& BusGlassMesh() {
  return CachedMesh("busGlass", [](Mesh& m) { m.AddBox({0, 1.1f, 0.05f}, {2.44f, 0.6f, 8.94f}); });
}

const Mesh& LampsMesh(float z, float spacing) {
  return CachedMesh(Key("lamps", {z, spacing}), [=](Mesh& m) {
    for (float x : {-spacing / 2, spacing / 2}) m.AddBox({x, 0, z}, {0.38f, 0.16f, 0.08f});
  });
}

// A quad in the ground's plane, wound to face up whichever way its corners go round.
void AddGroundQuad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  if (glm::cross(b - a, c - a).y < 0) std::swap(b, d);
  m.AddQuad(a, b, c, d);
}

// A flat disc of so many corners, facing up: a fan of triangles from its first corner.
void AddGroundDisc(Mesh& m, float y, int corners) {
  auto at = [&](int i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(corners);
    return glm::vec3(std::cos(angle), y, std::sin(angle));
  };
  for (int i = 1; i + 1 < corners; ++i) {
    glm::vec3 a = at(0), b = at(i), c = at(i + 1);
    if (glm::cross(b - a, c - a).y < 0) std::swap(b, c);
    m.AddTriangle(a, b, c);
  }
}

const Mesh& ShadowFillMesh() {
  return CachedMesh("shadowFill", [](Mesh& m) {
    AddGroundDisc(m, 0.01f, 12);
    m.AddBox({0, 0, 0}, {2.2f, 0.02f, 0.5f}, Mesh::kTop);  // the wings, so it reads as the craft's own
  });
}

const Mesh& VehicleShadowMesh() {
  return CachedMesh("vehicleShadow", [](Mesh& m) { AddGroundDisc(m, 0, 8); });
}

const Mesh& ShadowRingMesh() {
  return CachedMesh("shadowRing", [](Mesh& m) {
    constexpr int kSides = 24;
    auto at = [](int i, float radius) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSides;
      return glm::vec3(radius * std::cos(angle), 0.012f, radius * std::sin(angle));
    };
    // A dark edge either side of the coloured band, so the ring stands out from the asphalt and from
    // the white lane marks alike.
    auto band = [&](float inner, float outer) {
      for (int i = 0; i < kSides; ++i)
        AddGroundQuad(m, at(i, inner), at(i, outer), at(i + 1, outer), at(i + 1, inner));
    };
    m.paint = glm::vec3(0);
    band(0.66f, 0.78f);
    band(1.1f, kShadowRingReach);
    m.paint = glm::vec3(1);
    band(0.78f, 1.1f);
  });
}

const Mesh& CoinMesh() {
  return CachedMesh("coin", [](Mesh& m) {
    m.AddCylinder({0, 0, 0}, 0.45f, 0.1f, 2, 12);
    m.paint = glm::vec3(0.75f);  // a darker rim, so it reads as a coin and not a disc of light
    m.AddCylinder({0, 0, 0}, 0.5f, 0.08f, 2, 12);
  });
}

const Mesh& StarMesh() {
  return CachedMesh("star", [](Mesh& m) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 10; ++i) {
      const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5;
      const float radius = i % 2 == 0 ? 0.55f : 0.23f;
      outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    AddPrism(m, outline, 0.3f);
  });
}

const Mesh& HeartMesh() {
  return CachedMesh("heart", [](Mesh& m) {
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
  return CachedMesh("canister", [](Mesh& m) {
    m.AddCylinder({0, 0, 0}, 0.3f, 0.8f, 1, 12);
    m.AddCylinder({0, 0.5f, 0}, 0.1f, 0.2f, 1, 8);
  });
}

const Mesh& GateMesh() {
  return CachedMesh("gate", [](Mesh& m) {
    m.AddBox({-7.5f, 0, 0}, {0.6f, 8, 0.6f});
    m.AddBox({7.5f, 0, 0}, {0.6f, 8, 0.6f});
    m.AddBox({0, 4, 0}, {15.6f, 1.2f, 0.6f});
  });
}

const Mesh& FuselageMesh(float length, float radius) {
  return CachedMesh(Key("fuselage", {length, radius}), [=](Mesh& m) {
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

// A flat slab between a root and a tip edge, each given by its leading and trailing z: wings and tail
// planes, swept back when the tip sits behind the root.
void AddPanel(Mesh& m, float rootX, float tipX, glm::vec2 root, glm::vec2 tip, float y, float thickness) {
  const float top = y + thickness / 2, bottom = y - thickness / 2;
  glm::vec3 a{rootX, top, root.x}, b{tipX, top, tip.x}, c{tipX, top, tip.y}, d{rootX, top, root.y};
  glm::vec3 e{rootX, bottom, root.x}, f{tipX, bottom, tip.x}, g{tipX, bottom, tip.y},
      h{rootX, bottom, root.y};
  const bool right = tipX > rootX;
  // Wound per side so that every face looks out.
  if (right) {
    m.AddQuad(d, c, b, a);
    m.AddQuad(e, f, g, h);
    m.AddQuad(a, b, f, e);
    m.AddQuad(c, d, h, g);
    m.AddQuad(b, c, g, f);
  } else {
    m.AddQuad(a, b, c, d);
    m.AddQuad(h, g, f, e);
    m.AddQuad(e, f, b, a);
    m.AddQuad(g, h, d, c);
    m.AddQuad(f, g, c, b);
  }
}

// Tapered wings, the tip's chord a share of the root's and swept back by the given distance.
const Mesh& WingsMesh(float span, float chord, float sweep) {
  return CachedMesh(Key("wings", {span, chord, sweep}), [=](Mesh& m) {
    const float tipChord = chord * (sweep > 0.3f ? 0.35f : 0.7f);
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec2 root{chord / 2, -chord / 2};
      const glm::vec2 tip{chord / 2 - sweep - (chord - tipChord) * 0.2f, chord / 2 - sweep - tipChord};
      AddPanel(m, 0.1f * side, span / 2 * side, {root.x, root.y}, tip, 0, 0.06f);
    }
  });
}

// A swept fin (two when twin) and the tail planes, behind the origin.
const Mesh& TailMesh(float sweep, bool twin) {
  return CachedMesh(Key("tail", {sweep, twin ? 1.0f : 0.0f}), [=](Mesh& m) {
    const float lean = 0.15f + sweep * 0.4f;
    for (float x : twin ? std::vector<float>{-0.18f, 0.18f} : std::vector<float>{0}) {
      const glm::vec3 a{x, 0.05f, -0.65f}, b{x, 0.05f, -1.15f}, c{x, 0.6f, -1.15f - lean * 0.6f},
          d{x, 0.6f, -0.95f - lean};
      const glm::vec3 side{0.03f, 0, 0};
      m.AddQuad(a - side, b - side, c - side, d - side);
      m.AddQuad(d + side, c + side, b + side, a + side);
      m.AddQuad(d - side, c - side, c + side, d + side);
      m.AddQuad(a + side, a - side, d - side, d + side);
    }
    for (float side : {-1.0f, 1.0f})
      AddPanel(m, 0.08f * side, 0.5f * side, {-0.75f, -1.15f}, {-0.95f - sweep * 0.3f, -1.15f - sweep * 0.3f},
               0.05f, 0.04f);
  });
}

// A glazed bubble over the front of the fuselage.
const Mesh& CanopyMesh(float length, float radius) {
  return CachedMesh(Key("canopy", {length, radius}), [=](Mesh& m) {
    AddTaperedBox(m, {0, radius * 0.6f, length * 0.18f}, {radius * 1.3f, length * 0.34f},
                  {radius * 0.7f, length * 0.16f}, radius * 0.75f, -0.02f);
  });
}

const Mesh& TurntableMesh() {
  return CachedMesh("turntable", [](Mesh& m) {
    m.AddCylinder({0, 0, -0.75f}, 2.1f, 0.16f, 2, 40);
    m.AddCylinder({0, 0, -0.9f}, 2.3f, 0.14f, 2, 40);
  });
}

const Mesh& PropellerMesh() {
  return CachedMesh("propeller", [](Mesh& m) {
    m.AddBox({0, 0, 0}, {0.9f, 0.08f, 0.03f});
    m.AddBox({0, 0, 0}, {0.08f, 0.9f, 0.03f});
  });
}

// A short cone pointing back from the nozzle: the flame is stretched with the throttle, and as a long
// cylinder it had grown into a column that ran out of the bottom of the chase view.
const Mesh& FlameMesh() {
  return CachedMesh("flame", [](Mesh& m) {
    constexpr int kSides = 8;
    const glm::vec3 tip(0, 0, -0.3f);
    for (int i = 0; i < kSides; ++i) {
      const float a0 = glm::two_pi<float>() * static_cast<float>(i) / kSides;
      const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / kSides;
      const glm::vec3 p0(0.12f * std::cos(a0), 0.12f * std::sin(a0), 0),
          p1(0.12f * std::cos(a1), 0.12f * std::sin(a1), 0);
      glm::vec3 b = p0, c = p1;
      if (glm::dot(glm::cross(b - tip, c - tip), (p0 + p1) * 0.5f) < 0) std::swap(b, c);
      m.AddTriangle(tip, b, c);
    }
  });
}

const Mesh& SpeedLinesMesh() {
  return CachedMesh("speedLines", [](Mesh& m) {
    for (int i = 0; i < 12; ++i) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / 12;
      m.AddBox({2.2f * std::cos(angle), 1.4f * std::sin(angle) + 0.6f, 4 + static_cast<float>(i % 3)},
               {0.03f, 0.03f, 2.5f});
    }
  });
}

}  // namespace game::assets
