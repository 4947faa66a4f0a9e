/*
 * Checks the axis-aligned world box a collider reports after its parent is moved, turned and
 * scaled. A table of placements feeds one parameterised test, which compares both corners axis by
 * axis. No frame runs first, so the bounds must follow from the transforms as they stand.
 */
#include "platform/physics/box_collider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/physics_test_scene.h"

namespace engine {
namespace {

using testing::PhysicsTest;

struct BoundsCase {
  const char* name;
  glm::vec3 position;
  glm::vec3 eulerDegrees;
  glm::vec3 scale;
  glm::vec3 center;
  glm::vec3 size;
  Bounds expected;
};

class PhysicsBoundsTest : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(PhysicsBoundsTest, AColliderIsTestedByTheWorldBoxThatBoundsIt) {
  const BoundsCase& c = GetParam();
  // The parent carries the placement, so the box is found through the hierarchy as it is now.
  Transform& holder = scene.CreateObject("holder").transform();
  BoxCollider& collider = Box("box", {0, 0, 0}, &holder);
  holder.SetPosition(c.position);
  holder.SetEulerAngles(c.eulerDegrees);
  holder.SetLocalScale(c.scale);
  collider.center = c.center;
  collider.size = c.size;
  const Bounds bounds = collider.worldBounds();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(bounds.min[axis], c.expected.min[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(bounds.max[axis], c.expected.max[axis], 1e-4f) << "axis " << axis;
  }
}

// A square 2 wide has corners sqrt(2), about 1.414, from its centre, and an eighth turn points
// them along the axes.
const float kHalfDiagonal = std::sqrt(2.0f);

// The box centre is scaled, turned and then placed, and half the turned extent goes either side of
// it. In the quarter turn the centre (0, 0, 2) swings to (2, 0, 0) and lands at x = 12, and the
// length of 4 gives 10 to 14.
const BoundsCase kBoundsCases[] = {
    {"Placed", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {{0, 1, 2}, {2, 3, 4}}},
    {"CentreOffsetScalesWithTheObject",
     {0, 0, 0},
     {0, 0, 0},
     {2, 1, 1},
     {1, 0, 0},
     {1, 1, 1},
     {{1, -0.5f, -0.5f}, {3, 0.5f, 0.5f}}},
    {"QuarterTurnSwapsLengthAndWidth",
     {10, 0, 0},
     {0, 90, 0},
     {1, 1, 1},
     {0, 0, 2},
     {1, 1, 4},
     {{10, -0.5f, -0.5f}, {14, 0.5f, 0.5f}}},
    {"EighthTurnGrowsTheBox",
     {0, 0, 0},
     {0, 45, 0},
     {1, 1, 1},
     {0, 0, 0},
     {2, 1, 2},
     {{-kHalfDiagonal, -0.5f, -kHalfDiagonal}, {kHalfDiagonal, 0.5f, kHalfDiagonal}}},
    {"MirroredScaleKeepsTheBoxTheRightWayOut",
     {0, 0, 0},
     {0, 0, 0},
     {-2, 1, 1},
     {0, 0, 0},
     {1, 1, 1},
     {{-1, -0.5f, -0.5f}, {1, 0.5f, 0.5f}}},
};

INSTANTIATE_TEST_SUITE_P(, PhysicsBoundsTest, ::testing::ValuesIn(kBoundsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
