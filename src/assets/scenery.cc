/*
 * Builds painted meshes for one road tile: ground on both sides, the props standing on it and a
 * bridge. GroundMesh and SceneryMesh each look in their own static map, and on the first request
 * for a key they name an empty mesh and have AddGround or AddProps fill it; later calls return the
 * same object. The Add helpers append to the mesh they are given, colouring shapes through its
 * current paint, so paint has to be set before each shape it should affect. GroundHeight ties the
 * halves together, since it shapes the ground strips and also sets the height of the scattered
 * props.
 */
#include "assets/scenery.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <map>
#include <string>
#include <utility>

namespace game::assets {
namespace {

using engine::Mesh;

// Other code repeats this length as plain numbers: props draw z from 1 to 29 and the bridge sits
// at the middle, 15. Change them together.
constexpr float kTileLength = 30;
constexpr float kGroundEdge = 10.9f;  // where the paved shoulder ends
constexpr float kGroundLevel = -7.25f;
// Cuts across the ground, from the shoulder out; the last strip reaches past the fog.
constexpr std::array<float, 6> kGroundCuts = {kGroundEdge, 16, 26, 42, 70, 170};
// Two rows sample the height at z = 0, 15 and 30. The ends match because the two waves advance by
// exactly one and two full turns over a tile.
constexpr int kGroundRows = 2;

// The ground's height: the same on every surroundings and the same at both ends of a tile (its
// waves repeat every tile), so any tile joins any other; flat by the road, rolling further out.
float GroundHeight(float x, float z) {
  const float out = std::abs(x) - kGroundEdge;
  // Zero at the shoulder, so the ground meets the road at kGroundLevel. The first factor is full
  // from about 8.3 units out, the second stops growing at 36. At x = 16, out is 5.1 and swell is
  // 0.612 * 0.57, about 0.35.
  const float swell = std::min(out * 0.12f, 1.0f) * std::min(out / 30 + 0.4f, 1.6f);
  const float wave = std::sin(glm::two_pi<float>() * z / kTileLength + 0.37f * x) +
                     0.5f * std::sin(glm::two_pi<float>() * 2 * z / kTileLength + 0.11f * x);
  // The wave stays within -1.5 to 1.5, so the bracket runs from -0.2 to 4.6: the land mostly rises
  // from the road level and hardly dips below it.
  return kGroundLevel + swell * (2.2f + 1.6f * wave);
}

// Small, deterministic, and nothing to do with the rules' random numbers.
struct Scatter {
  uint32_t state;
  float Next() {
    // Unsigned arithmetic wraps at 2^32, which the generator relies on. The top 24 bits are kept
    // because a float holds them exactly, so the result reaches 0 but stays below 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  }
  float Range(float low, float high) { return low + (high - low) * Next(); }
};

struct Palette {
  glm::vec3 nearGround, farGround, accent;
};

Palette PaletteOf(Surroundings surroundings) {
  switch (surroundings) {
    case Surroundings::Fields:
      return {{0.36f, 0.6f, 0.26f}, {0.5f, 0.62f, 0.3f}, {0.75f, 0.7f, 0.3f}};
    case Surroundings::Desert:
      return {{0.86f, 0.72f, 0.48f}, {0.8f, 0.6f, 0.4f}, {0.7f, 0.45f, 0.3f}};
    case Surroundings::Town:
      return {{0.5f, 0.52f, 0.5f}, {0.42f, 0.56f, 0.34f}, {0.6f, 0.6f, 0.62f}};
    case Surroundings::Coast:
      return {{0.9f, 0.84f, 0.62f}, {0.45f, 0.62f, 0.32f}, {0.2f, 0.5f, 0.75f}};
  }
  // Reached only by a value outside the enum, which gets black for all three colours.
  return {};
}

// Both sides' ground, each strip painted from near to far; the coast has the sea on its left.
void AddGround(Mesh& m, Surroundings surroundings) {
  const Palette palette = PaletteOf(surroundings);
  for (const float side : {-1.0f, 1.0f}) {
    const bool sea = surroundings == Surroundings::Coast && side < 0;
    for (size_t cut = 0; cut + 1 < kGroundCuts.size(); ++cut) {
      // Five strips give 0, 0.25, 0.5, 0.75 and 1, so the outermost one has the pure far colour.
      const float share = static_cast<float>(cut) / static_cast<float>(kGroundCuts.size() - 2);
      // On the sea side the strip nearest the road keeps the ground colour and height as a beach;
      // water starts at x = -16, flat at -7.65.
      m.paint = sea && cut > 0 ? palette.accent : glm::mix(palette.nearGround, palette.farGround, share);
      for (int row = 0; row < kGroundRows; ++row) {
        const float z0 = kTileLength * static_cast<float>(row) / kGroundRows;
        const float z1 = kTileLength * static_cast<float>(row + 1) / kGroundRows;
        const float xa = side * kGroundCuts[cut], xb = side * kGroundCuts[cut + 1];
        auto at = [&](float x, float z) {
          return glm::vec3(x, sea && cut > 0 ? kGroundLevel - 0.4f : GroundHeight(x, z), z);
        };
        glm::vec3 a = at(xa, z0), b = at(xa, z1), c = at(xb, z1), d = at(xb, z0);
        // Mirroring x reverses the winding, so swapping two opposite corners turns the face
        // upwards again.
        if (side < 0) std::swap(b, d);  // faces up on either side
        m.AddQuad(a, b, c, d);
      }
    }
  }
}

// A cone of leaves on a trunk, or a cactus of three boxes, or a palm.
void AddTree(Mesh& m, glm::vec3 base, float height, glm::vec3 leaves) {
  m.paint = {0.42f, 0.3f, 0.2f};
  // The trunk reaches 0.4 of the height while the leaves start at 0.3, so the two overlap and no
  // gap shows.
  m.AddBox(base + glm::vec3(0, height * 0.2f, 0), {0.35f, height * 0.4f, 0.35f}, Mesh::kSides);
  m.paint = leaves;
  const float radius = height * 0.3f;
  const glm::vec3 tip = base + glm::vec3(0, height, 0), ring = base + glm::vec3(0, height * 0.3f, 0);
  // The number of facets of the cone, unrelated to the face mask Mesh::kSides.
  constexpr int kSides = 5;
  for (int i = 0; i < kSides; ++i) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(i) / kSides;
    const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / kSides;
    // The later angle comes first so that each facet faces outwards.
    m.AddTriangle(tip, ring + radius * glm::vec3(std::cos(a1), 0, std::sin(a1)),
                  ring + radius * glm::vec3(std::cos(a0), 0, std::sin(a0)));
  }
}

void AddCactus(Mesh& m, glm::vec3 base, float height) {
  m.paint = {0.3f, 0.52f, 0.3f};
  m.AddBox(base + glm::vec3(0, height / 2, 0), {0.45f, height, 0.45f}, Mesh::kSides | Mesh::kTop);
  m.AddBox(base + glm::vec3(0.5f, height * 0.55f, 0), {0.35f, height * 0.4f, 0.35f},
           Mesh::kSides | Mesh::kTop);
}

// A house or a block of flats: walls, a darker band of windows and a roof.
void AddBuilding(Mesh& m, glm::vec3 base, glm::vec3 size, glm::vec3 walls, bool pitched) {
  m.paint = walls;
  m.AddBox(base + glm::vec3(0, size.y / 2, 0), size, Mesh::kSides | Mesh::kTop);
  m.paint = walls * 0.45f;
  // One band per storey, as long as a unit of wall remains above its centre: a height of 8 gets
  // bands at 2 and 5. The extra 0.06 brings the bands 0.03 out of each wall, so the surfaces don't
  // coincide and flicker.
  for (float y = 2; y + 1 < size.y; y += 3)
    m.AddBox(base + glm::vec3(0, y, 0), {size.x + 0.06f, 0.9f, size.z + 0.06f}, Mesh::kSides);
  if (!pitched) return;
  m.paint = {0.62f, 0.22f, 0.16f};
  // The ridge runs along z above the middle, and the slopes overhang the walls by 0.2.
  const float top = base.y + size.y, ridge = top + size.x * 0.4f;
  const float x0 = base.x - size.x / 2 - 0.2f, x1 = base.x + size.x / 2 + 0.2f;
  const float z0 = base.z - size.z / 2 - 0.2f, z1 = base.z + size.z / 2 + 0.2f;
  m.AddQuad({x0, top, z0}, {x0, top, z1}, {base.x, ridge, z1}, {base.x, ridge, z0});
  m.AddQuad({base.x, ridge, z0}, {base.x, ridge, z1}, {x1, top, z1}, {x1, top, z0});
}

// A board on two legs facing the road, in a bright colour.
void AddSign(Mesh& m, float side, float z, glm::vec3 board) {
  const float x = side * 15.5f;
  m.paint = {0.55f, 0.57f, 0.6f};
  // The legs span -7.25 to -3.95: their feet are at kGroundLevel, written here as a literal, and
  // their tops end inside the board.
  for (float dz : {-1, 1})
    m.AddBox({x, -5.6f, z + static_cast<float>(dz)}, {0.15f, 3.3f, 0.15f}, Mesh::kSides);
  m.paint = board;
  m.AddBox({x, -3.6f, z}, {0.12f, 1.3f, 2.8f});
  m.paint = glm::vec3(0.95f);
  // A thin stripe just proud of the board, with only its road-facing side drawn: the right face on
  // the left of the road, the left face on the right.
  m.AddBox({x - side * 0.07f, -3.6f, z}, {0.02f, 0.3f, 2.2f}, side < 0 ? Mesh::kRight : Mesh::kLeft);
}

glm::vec3 OnGround(float x, float z) {
  return {x, GroundHeight(x, z) - 0.1f, z};
}

void AddProps(Mesh& m, Surroundings surroundings, int variant) {
  // The seed depends only on the surroundings and the variant. Draws share one sequence, so adding
  // or removing one shifts everything placed after it.
  Scatter scatter{static_cast<uint32_t>(variant * 7919 + static_cast<int>(surroundings) * 104729 + 17)};
  const Palette palette = PaletteOf(surroundings);
  for (const float side : {-1.0f, 1.0f}) {
    const bool sea = surroundings == Surroundings::Coast && side < 0;
    if (sea) continue;
    for (int i = 0; i < 3; ++i) {
      // Starts beyond the shoulder at 10.9 and keeps each prop's centre inside its tile.
      const float x = side * scatter.Range(14, 48), z = scatter.Range(1, 29);
      const glm::vec3 base = OnGround(x, z);
      switch (surroundings) {
        case Surroundings::Fields:
          AddTree(m, base, scatter.Range(3.5f, 6), {0.2f, 0.45f, 0.18f});
          break;
        case Surroundings::Desert:
          // Cacti stand at i = 0 and 2, two a side; the middle pass still draws a position.
          if (i % 2 == 0) AddCactus(m, base, scatter.Range(2, 3.5f));
          break;
        case Surroundings::Town:
          AddBuilding(m, base, {scatter.Range(5, 8), scatter.Range(5, 16), scatter.Range(5, 8)},
                      glm::mix(glm::vec3(0.85f, 0.8f, 0.7f), glm::vec3(0.6f, 0.65f, 0.75f), scatter.Next()),
                      false);
          break;
        case Surroundings::Coast:
          AddTree(m, base, scatter.Range(4, 6), {0.3f, 0.55f, 0.25f});
          break;
      }
    }
  }
  if (surroundings == Surroundings::Fields && variant == 1)
    AddBuilding(m, OnGround(26, 15), {6, 3.5f, 5}, {0.92f, 0.88f, 0.8f}, true);
  if (surroundings == Surroundings::Desert) {
    m.paint = palette.accent;
    // Odd variants put this block on the left, even ones on the right. Raising it by half its
    // height rests its bottom on the ground.
    m.AddBox(OnGround(variant % 2 ? -60.0f : 60.0f, 15) + glm::vec3(0, 5, 0), {24, 10, 14},
             Mesh::kSides | Mesh::kTop);
  }
  if (surroundings == Surroundings::Coast && variant == 2) {
    m.paint = glm::vec3(0.95f);
    // Stands on the sea side, which the loop above skips, so no scattered prop can land on it.
    m.AddCylinder({-40, -3, 15}, 1.2f, 9, 1, 8);
    m.paint = {0.85f, 0.15f, 0.12f};
    m.AddCylinder({-40, 2.5f, 15}, 1.3f, 2, 1, 8);
  }
  const glm::vec3 boards[] = {{0.15f, 0.45f, 0.2f}, {0.15f, 0.3f, 0.7f}, {0.45f, 0.3f, 0.2f}};
  // Variants 0, 1 and 2 put the sign at z = 8, 14 and 20, alternating sides. The variant must not
  // be negative, since it indexes the boards.
  AddSign(m, variant % 2 ? -1.0f : 1.0f, 8 + 6 * static_cast<float>(variant), boards[variant % 3]);
}

}  // namespace

const Mesh& GroundMesh(Surroundings surroundings) {
  static std::map<Surroundings, Mesh> meshes;
  // A std::map never moves its entries, so references handed out earlier survive later insertions.
  auto [found, added] = meshes.try_emplace(surroundings);
  if (added) {
    found->second.name = "ground:" + std::to_string(static_cast<int>(surroundings));
    AddGround(found->second, surroundings);
  }
  return found->second;
}

const Mesh& SceneryMesh(Surroundings surroundings, int variant) {
  static std::map<std::pair<Surroundings, int>, Mesh> meshes;
  // Each distinct variant gets a mesh that is kept for good, so callers should stay within
  // kSceneryVariants.
  auto [found, added] = meshes.try_emplace(std::make_pair(surroundings, variant));
  if (added) {
    found->second.name =
        "scenery:" + std::to_string(static_cast<int>(surroundings)) + ":" + std::to_string(variant);
    AddProps(found->second, surroundings, variant);
  }
  return found->second;
}

const Mesh& BridgeMesh() {
  static const Mesh mesh = [] {
    Mesh m;
    m.name = "bridge";
    m.paint = {0.7f, 0.7f, 0.68f};
    // The parts stack exactly: pillars from -7.25 to 11.75, the deck up to 13.05, the parapets up
    // to 13.95. Moving one means moving the others.
    for (const float x : {-19.0f, 19.0f}) m.AddBox({x, 2.25f, 15}, {1.6f, 19, 2.4f}, Mesh::kSides);
    // Unlike the other parts, the deck needs its underside, which is seen from the road below.
    m.AddBox({0, 12.4f, 15}, {40, 1.3f, 5}, Mesh::kAllFaces);
    m.paint = {0.9f, 0.9f, 0.88f};
    for (const float z : {12.7f, 17.3f})
      m.AddBox({0, 13.5f, z}, {40, 0.9f, 0.25f}, Mesh::kSides | Mesh::kTop);
    return m;
  }();
  return mesh;
}

}  // namespace game::assets
