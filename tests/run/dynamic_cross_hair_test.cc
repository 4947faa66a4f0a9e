#include "run/dynamic_cross_hair.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/headless_fixture.h"

namespace game {
namespace {

class DynamicCrossHairTest : public testing_support::HeadlessTest {
 protected:
  // A crosshair on a canvas, watching a body of its own, with the given rate; started.
  DynamicCrossHair& Build(float speed, bool watched = true) {
    engine::GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& object = scene().CreateObject("DynamicCrossHair", &canvas.transform());
    object.AddComponent<engine::RectTransform>();
    auto& crossHair = object.AddComponent<DynamicCrossHair>();
    crossHair.restingSize = 40;
    crossHair.maxSize = 100;
    crossHair.speed = speed;
    if (watched) {
      // Dynamic, so the world keeps the velocity a test gives it.
      crossHair.fpsPlayer = &scene().CreateObject("Body").AddComponent<engine::Rigidbody>();
      crossHair.fpsPlayer->isKinematic = false;
    }
    Step();
    return crossHair;
  }
  // Build never assigns rectile, so this may be called only after the frame in Build, once the
  // component has started.
  static float Side(const DynamicCrossHair& crossHair) { return crossHair.rectile->sizeDelta.x; }
};

TEST_F(DynamicCrossHairTest, WithoutAWatchedBodyItShrinksToItsRestingSizeAndStays) {
  DynamicCrossHair& crossHair = Build(5, false);
  EXPECT_FALSE(crossHair.isMoving());
  // Placed well above the resting size, so there is something to shrink from; the second wait
  // shows that it does not go on below 40.
  crossHair.currentSize = 90;
  StepSeconds(2);
  EXPECT_NEAR(Side(crossHair), 40, 0.01f);
  StepSeconds(2);
  EXPECT_NEAR(Side(crossHair), 40, 0.01f);
  EXPECT_EQ(crossHair.rectile->sizeDelta.y, crossHair.rectile->sizeDelta.x) << "a square";
}

TEST_F(DynamicCrossHairTest, ABodyAtExactlyTheThresholdRestsAndAnyFasterMoves) {
  DynamicCrossHair& crossHair = Build(5);
  const struct {
    glm::vec3 velocity;
    bool moving;
  } cases[] = {{{0, 0, 0}, false},
               {{0.1f, 0.4358899f, 0}, false},  // 0.2 squared, to the last bit
               {{0.3f, 0.3f, 0.2f}, true},      // 0.22 squared
               {{0, 0, 0.45f}, true},           // 0.2025 squared
               {{-3, 0, 0}, true}};
  for (const auto& c : cases) {
    crossHair.fpsPlayer->velocity = c.velocity;
    if (!c.moving && c.velocity != glm::vec3(0)) {
      ASSERT_EQ(glm::dot(c.velocity, c.velocity), 0.2f) << "the fixture is exactly on the threshold";
    }
    EXPECT_EQ(crossHair.isMoving(), c.moving) << c.velocity.x << ", " << c.velocity.y << ", " << c.velocity.z;
  }
  crossHair.fpsPlayer->velocity = {0, std::sqrt(0.2f), 0};
  StepSeconds(1);
  EXPECT_NEAR(Side(crossHair), 40, 0.01f) << "at the threshold it keeps its resting size";
  crossHair.fpsPlayer->velocity = {0, 0, 5};
  StepSeconds(2);
  EXPECT_NEAR(Side(crossHair), 100, 0.01f) << "widened while the body moves";
}

// Below a rate of one a frame the size moves that share of the way, and no more.
TEST_F(DynamicCrossHairTest, ASlowRateMovesThatShareOfTheWayEachFrame) {
  DynamicCrossHair& crossHair = Build(6);  // a tenth of the way a frame at 60 frames a second
  crossHair.fpsPlayer->velocity = {1, 0, 0};
  Step();
  EXPECT_FLOAT_EQ(Side(crossHair), 46);
  Step();
  EXPECT_FLOAT_EQ(Side(crossHair), 51.4f);
  crossHair.fpsPlayer->velocity = {0, 0, 0};
  Step();
  EXPECT_FLOAT_EQ(Side(crossHair), 50.26f);
}

// With frame time × speed of 1 or more the size is the goal after one frame, never past it.
TEST_F(DynamicCrossHairTest, AFastEnoughRateJumpsToTheGoalInOneFrame) {
  // At 60 the step is exactly the whole way; at 600 it is 10 times that, and without a limit the
  // size would go from 40 to 40 + 10 * 60 = 640.
  for (const float speed : {60.0f, 600.0f}) {
    DynamicCrossHair& crossHair = Build(speed);
    crossHair.fpsPlayer->velocity = {1, 0, 0};
    Step();
    EXPECT_EQ(Side(crossHair), 100) << "rate " << speed;
    crossHair.fpsPlayer->velocity = {0, 0, 0};
    Step();
    EXPECT_EQ(Side(crossHair), 40) << "rate " << speed;
  }
}

}  // namespace
}  // namespace game
