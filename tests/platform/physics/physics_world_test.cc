/*
 * Queries and bookkeeping of the physics world are checked through real scenes. The ray cases
 * share one fixed set of boxes and vary the ray, its reach and its layer mask. The storage test
 * replays a busy 50-frame lap and expects the growth counter to stand still after the first. A
 * scene destroyed before its world must take its collider out of the count.
 */
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/physics/physics_test_scene.h"

namespace engine {
namespace {

using testing::PhysicsTest;

constexpr int kPickLayer = 1;
constexpr int kSideLayer = 2;

struct RayCase {
  const char* name;
  glm::vec3 origin;
  glm::vec3 direction;
  float maxDistance;
  uint32_t layerMask;
  const char* expected;  // null for a miss
  float distance;
  glm::vec3 point;
};

class PhysicsRaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(PhysicsRaycastTest, PicksTheNearestBoxTheRayEnters) {
  // Unit boxes reach 0.5 either side of their centre, so along z the near one is entered at 4.5
  // and the far one at 9.5.
  Box("near", {0, 0, 5}).gameObject().SetLayer(kPickLayer);
  Box("far", {0, 0, 10});
  Box("side", {3, 0, 5}).gameObject().SetLayer(kSideLayer);
  Box("hidden", {0, 0, 2}).gameObject().SetActive(false);  // would be nearest if switched-off boxes counted
  const RayCase& c = GetParam();
  RaycastHit hit;
  // No frame has run, so the query must find the boxes without a step before it.
  const bool found = world.Raycast(c.origin, c.direction, c.maxDistance, c.layerMask, hit);
  if (!c.expected) {
    EXPECT_FALSE(found);
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(hit.point[axis], c.point[axis], 1e-4f);
}

constexpr uint32_t kAll = PhysicsLayers::kAllLayers;

const RayCase kRayCases[] = {
    {"AlongTheRoad", {0, 0, 0}, {0, 0, 1}, 100, kAll, "near", 4.5f, {0, 0, 4.5f}},
    {"DirectionLengthDoesNotScaleDistance", {0, 0, 0}, {0, 0, 7}, 100, kAll, "near", 4.5f, {0, 0, 4.5f}},
    {"AcrossTheRoad", {-5, 0.2f, 5}, {1, 0, 0}, 100, kAll, "near", 4.5f, {-0.5f, 0.2f, 5}},
    {"DownOntoABox", {3, 10, 5.2f}, {0, -1, 0}, 100, kAll, "side", 9.5f, {3, 0.5f, 5.2f}},
    {"ReachingExactlyTheFace", {0, 0, 0}, {0, 0, 1}, 4.5f, kAll, "near", 4.5f, {0, 0, 4.5f}},
    {"ShortOfTheNearestBox", {0, 0, 0}, {0, 0, 1}, 4.4f, kAll, nullptr, 0, {}},
    {"MaskedLayerIsSeenThrough",
     {0, 0, 0},
     {0, 0, 1},
     100,
     kAll & ~PhysicsLayers::Bit(kPickLayer),
     "far",
     9.5f,
     {0, 0, 9.5f}},
    {"StartingInsideABoxPicksBeyondIt", {0, 0, 5}, {0, 0, 1}, 100, kAll, "far", 4.5f, {0, 0, 9.5f}},
    {"PassingOverEveryBox", {0, 0.6f, 0}, {0, 0, 1}, 100, kAll, nullptr, 0, {}},
    {"PointingAway", {0, 0, 0}, {0, 0, -1}, 100, kAll, nullptr, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(, PhysicsRaycastTest, ::testing::ValuesIn(kRayCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PhysicsWorldTest : public PhysicsTest {};

TEST_F(PhysicsWorldTest, StepsStopGrowingStorageOnceTheBusiestMomentHasBeenSeen) {
  // A row of boxes with a shuttle passing along it and a pooled box recycled in every frame.
  for (int i = 0; i < 20; ++i) Box("row", {0, 0, 2.0f * static_cast<float>(i)});
  Transform& shuttle = Box("shuttle", {0, 0, -4}).transform();
  GameObject& pooled = Box("pooled", {0, 0, 10}).gameObject();
  auto run = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // Runs from z = -4 to 45, clear of the row at both ends, then starts over, so 50 frames make
      // one full lap.
      shuttle.SetPosition({0, 0, static_cast<float>(frame % 50) - 4});
      pooled.SetActive(false);
      // Rejoins on top of the row box at z = 10, so there is a fresh overlap in every frame.
      pooled.SetActive(true);
      Step();
    }
  };
  run(50);
  const int grownWhileWarming = world.storageGrowths();
  // Guards the comparison below, which a counter that never moved would also pass.
  EXPECT_GT(grownWhileWarming, 0);
  run(200);
  EXPECT_EQ(world.storageGrowths(), grownWhileWarming);
}

TEST(PhysicsWorldLifetimeTest, ASceneTornDownBeforeTheWorldLeavesItEmpty) {
  PhysicsWorld world;
  {
    // The inner scope destroys the scene while the world is still alive.
    Scene scene;
    scene.SetPhysics(&world);
    scene.CreateObject("coin").AddComponent<BoxCollider>();
    ASSERT_EQ(world.colliderCount(), 1u);
  }
  EXPECT_EQ(world.colliderCount(), 0u);
}

TEST(PhysicsWorldLifetimeTest, AWorldGoneBeforeTheSceneIsNotReachedFromIt) {
  Scene scene;
  std::optional<PhysicsWorld> world(std::in_place);
  BoxCollider& collider = scene.CreateObject("coin").AddComponent<BoxCollider>();
  world.reset();
  collider.gameObject().SetActive(false);  // would reach the gone world if it still counted as a member
  // Reaching the freed world here is what the sanitizer build catches; the collider itself just leaves.
  EXPECT_FALSE(collider.isActiveAndEnabled());
}

}  // namespace
}  // namespace engine
