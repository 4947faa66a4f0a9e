#include "platform/core/transform.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace engine {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTest, WorldPlacementFollowsParentsAndReparentingKeepsIt) {
  Scene scene;
  Transform& road = scene.CreateObject("road").transform();
  Transform& car = scene.CreateObject("car", &road).transform();
  car.SetLocalPosition({4.5f, -6.2f, 120});
  road.SetLocalPosition({0, 0, -30});
  ExpectNear(car.position(), {4.5f, -6.2f, 90});

  Transform& craft = scene.CreateObject("craft").transform();
  craft.SetPosition({1, 2, 3});
  craft.SetParent(&car);  // a crash attaches the craft to what it hit
  ExpectNear(craft.position(), {1, 2, 3});
  road.SetLocalPosition({0, 0, -40});
  ExpectNear(craft.position(), {1, 2, -7});
  craft.SetParent(nullptr);
  ExpectNear(craft.position(), {1, 2, -7});
  ExpectNear(craft.localPosition(), {1, 2, -7});
}

TEST(TransformTest, RotatedAndScaledParentMapsPointsBothWays) {
  Scene scene;
  Transform& turntable = scene.CreateObject("turntable").transform();
  turntable.SetLocalEulerAngles({0, 90, 0});
  turntable.SetLocalScale(glm::vec3(2));
  Transform& seat = scene.CreateObject("seat", &turntable).transform();
  seat.SetLocalPosition({0, 0, 1});
  ExpectNear(seat.position(), {2, 0, 0});
  ExpectNear(turntable.InverseTransformPoint({2, 0, 0}), {0, 0, 1});
}

// The world placement a chain of local placements gives, worked out afresh from the root down.
struct Placement {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
};
Placement FromScratch(const Transform& transform) {
  if (!transform.parent())
    return {transform.localPosition(), transform.localRotation(), transform.localScale()};
  const Placement parent = FromScratch(*transform.parent());
  return {parent.position + parent.rotation * (parent.scale * transform.localPosition()),
          parent.rotation * transform.localRotation(), parent.scale * transform.localScale()};
}

// The cache keeps what a translation up the chain leaves alone; whatever mix of moves, turns,
// rescales and reads comes, every level must read exactly what the chain gives from scratch.
TEST(TransformTest, CachedWorldPlacementMatchesTheChainAfterAnyMixOfChanges) {
  Scene scene;
  Transform& road = scene.CreateObject("road").transform();
  Transform& tile = scene.CreateObject("tile", &road).transform();
  Transform& car = scene.CreateObject("car", &tile).transform();
  Transform& zone = scene.CreateObject("zone", &car).transform();
  Transform* const chain[] = {&road, &tile, &car, &zone};
  zone.SetLocalPosition({0, 0.5f, 3});
  for (int step = 0; step < 64; ++step) {
    Transform& changed = *chain[step % 4];
    const float amount = 0.37f * static_cast<float>(step + 1);
    switch ((step / 4) % 4) {
      case 0:
        changed.SetLocalPosition(changed.localPosition() + glm::vec3(0.1f, -0.2f, -amount));
        break;
      case 1:
        changed.Rotate({0, amount * 10, 0});
        break;
      case 2:
        changed.SetLocalScale(glm::vec3(1 + 0.01f * static_cast<float>(step)));
        break;
      default:
        changed.SetPosition(changed.position() + glm::vec3(amount, 0, 0));
        break;
    }
    // Read only some levels, so that clean and stale caches meet in the chain.
    if (step % 3 == 0) (void)car.position();
    for (const Transform* level : chain) {
      if (step % 2 == 0 && level == &tile) continue;
      const Placement expected = FromScratch(*level);
      EXPECT_EQ(level->position(), expected.position) << "step " << step;
      EXPECT_EQ(level->rotation(), expected.rotation) << "step " << step;
      EXPECT_EQ(level->lossyScale(), expected.scale) << "step " << step;
    }
  }
}

TEST(TransformTest, EulerAnglesApplyZThenXThenYInDegrees) {
  Scene scene;
  Transform& t = scene.CreateObject("t").transform();
  t.SetLocalEulerAngles({30, 45, 60});
  ExpectNear(t.localEulerAngles(), {30, 45, 60});
  // z first, then x, then y: the local x axis after z=90 then y=90.
  t.SetLocalEulerAngles({0, 90, 90});
  ExpectNear(t.right(), {0, 1, 0});
  t.SetLocalEulerAngles({0, 0, 0});
  t.Rotate({0, -90, 0});
  ExpectNear(t.localEulerAngles(), {0, 270, 0});
  ExpectNear(t.forward(), {-1, 0, 0});
}

TEST(TransformTest, ReparentingIntoItsOwnSubtreeIsRefused) {
  Scene scene;
  Transform& a = scene.CreateObject("a").transform();
  Transform& b = scene.CreateObject("b", &a).transform();
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_EQ(scene.FindPath("a/b"), &b.gameObject());
}

}  // namespace
}  // namespace engine
