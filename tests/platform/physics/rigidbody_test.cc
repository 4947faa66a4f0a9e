/*
 * Bodies are driven in fixed 0.02 s steps, and their velocities or poses are compared with results
 * worked out by hand. Dynamic bodies turn velocity, torque and drag into motion. Kinematic ones go
 * the other way and get their velocities from how far their transform moved between steps. Tests
 * set the body up first and then step, since the results appear only once a frame has run.
 */
#include "platform/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

#include "platform/physics/physics_test_scene.h"

namespace engine {
namespace {

using testing::PhysicsTest;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PhysicsBodyTest : public PhysicsTest {
 protected:
  Rigidbody& Body(bool dynamic, Transform* parent = nullptr) {
    Rigidbody& body = scene.CreateObject("body", parent).AddComponent<Rigidbody>();
    // Set either way, so no test leans on the component's default.
    body.isKinematic = !dynamic;
    return body;
  }
  void StepFor(float seconds) {
    // Rounds instead of truncating, because a float quotient can land just under a whole number:
    // 1.5 s must give 75 steps, not 74.
    for (int steps = static_cast<int>(std::lround(seconds / kStep)); steps > 0; --steps) Step();
  }
};

class PhysicsBodyDragTest : public PhysicsBodyTest, public ::testing::WithParamInterface<float> {};

TEST_P(PhysicsBodyDragTest, AFreeSpinDecaysExponentiallyByItsAngularDrag) {
  Rigidbody& turntable = Body(true);
  turntable.angularDrag = GetParam();
  turntable.angularVelocity = {0, 4, 0};
  StepFor(1.5f);
  const float expected = 4 * std::exp(-GetParam() * 1.5f);
  // The tolerance is relative, as at drag 3 the spin falls from 4 to about 0.044. Scaling by 1 -
  // drag * step in each step would end near 0.039 and fail.
  EXPECT_NEAR(turntable.angularVelocity.y, expected, expected * 1e-4f);
  EXPECT_EQ(turntable.angularVelocity.x, 0);
  EXPECT_EQ(turntable.angularVelocity.z, 0);
}

INSTANTIATE_TEST_SUITE_P(, PhysicsBodyDragTest, ::testing::Values(0.0f, 0.5f, 3.0f));

TEST_F(PhysicsBodyTest, ADynamicBodyMovesAndTurnsByItsVelocities) {
  Rigidbody& body = Body(true);
  body.transform().SetEulerAngles({0, 0, 90});  // rolled on its side, so a turn about its own axes would show
  body.angularDrag = 0;
  body.velocity = {0, 0, 3};
  body.angularVelocity = {0, glm::half_pi<float>(), 0};
  StepFor(1);
  ExpectNear(body.transform().position(), {0, 0, 3}, 1e-4f);
  // A quarter turn about the world's vertical.
  ExpectNear(body.transform().forward(), {1, 0, 0}, 1e-4f);
  // The roll left up along -x, and the quarter turn about the world's y carries it to +z. A turn
  // about the body's own y would have sent forward to +y instead.
  ExpectNear(body.transform().up(), {0, 0, 1}, 1e-4f);
}

TEST_F(PhysicsBodyTest, TorqueSpinsADynamicBodyOverOneStepByItsMass) {
  Rigidbody& turntable = Body(true);
  turntable.angularDrag = 0;
  turntable.mass = 2;
  turntable.AddTorque({0, -10, 0});
  turntable.AddTorque({0, -10, 0});
  Step();
  // The two torques add up to -20; over mass 2 and a 0.02 s step that gives -0.2 rad/s.
  ExpectNear(turntable.angularVelocity, {0, -20.0f / 2 * kStep, 0}, 1e-6f);
  Step();  // the torque acted over one step only
  ExpectNear(turntable.angularVelocity, {0, -20.0f / 2 * kStep, 0}, 1e-6f);
}

TEST_F(PhysicsBodyTest, AKinematicBodyIsNotSpunByTorque) {
  Rigidbody& body = Body(false);
  body.AddTorque({0, -10, 0});
  Step();
  ExpectNear(body.angularVelocity, {0, 0, 0}, 1e-6f);
  ExpectNear(body.transform().forward(), {0, 0, 1}, 1e-6f);
}

struct MotionCase {
  const char* name;
  // Runs before every frame.
  std::function<void(Rigidbody& body, Transform& carrier)> move;
  glm::vec3 velocity;
  glm::vec3 angularVelocity;
};

class PhysicsBodyMotionTest : public PhysicsBodyTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(PhysicsBodyMotionTest, AKinematicBodyReportsTheVelocityItsTransformMovedAt) {
  Transform& carrier = scene.CreateObject("road").transform();
  Rigidbody& body = Body(false, &carrier);
  for (int frame = 0; frame < 3; ++frame) {
    GetParam().move(body, carrier);
    Step();
  }
  // Dividing by the step multiplies rounding in the pose by 50, so the tolerance is wider than for
  // poses.
  ExpectNear(body.velocity, GetParam().velocity, 2e-3f);
  ExpectNear(body.angularVelocity, GetParam().angularVelocity, 2e-3f);
}

const MotionCase kMotionCases[] = {
    {"MovedByItself",
     [](Rigidbody& body, Transform&) {
       body.transform().Translate({0, 0.06f, 0});
     },
     {0, 3, 0},
     {0, 0, 0}},
    {"CarriedByItsParent",
     [](Rigidbody&, Transform& road) {
       road.Translate({0, 0, -0.3f});
     },
     {0, 0, -15},
     {0, 0, 0}},
    {"TurnedByItself",
     [](Rigidbody& body, Transform&) {
       body.transform().Rotate({0, 1, 0});
     },
     {0, 0, 0},
     {0, glm::radians(1.0f) / 0.02f, 0}},
    {"PlacedWhileSwitchedOff",
     [](Rigidbody& body, Transform&) {
       body.gameObject().SetActive(false);
       body.transform().Translate({0, 0, 140});
       body.gameObject().SetActive(true);
     },
     {0, 0, 0},
     {0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(, PhysicsBodyMotionTest, ::testing::ValuesIn(kMotionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
