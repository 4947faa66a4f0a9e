// The menu's backdrop in the real scene: the road streaming under the aircraft on display, its
// spinning propeller, and the turntable a finger spins.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "menu/rotate_platform.h"
#include "menu/tile_main_menu.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "support/menu_fixture.h"

namespace game {
namespace {

// Each test enters the menu anew and works on the live objects of that scene. The three pointers
// are borrowed from the scene and hold good only while it stays loaded.
class BackdropTest : public testing_support::MenuTest {
 protected:
  void SetUp() override {
    EnterMenu();
    road = scene().Find("tileMainMenu")->GetComponent<TileMainMenu>();
    turntable = scene().Find("Turntable")->GetComponent<RotatePlatform>();
    body = turntable->rb;
  }
  // Projects the turntable's world position through the current camera and drops the depth, so a
  // press is aimed at the turntable wherever the camera stands.
  glm::vec2 TurntableOnScreen() {
    const glm::vec3 seen = engine::Camera::Current()->WorldToScreenPoint(turntable->transform().position(),
                                                                         runtime().ui().screenSize());
    return {seen.x, seen.y};
  }
  // The length of the vector gives the rate of turn without its direction; checks on direction
  // read the y component instead.
  float Spin() const { return glm::length(body->angularVelocity); }
  // A finger down on the turntable that slides `dx` pixels a frame for `frames` frames, then lifts.
  void Drag(float dx, int frames) {
    engine::Input& input = runtime().input();
    glm::vec2 at = TurntableOnScreen();
    input.PointerDown(engine::Input::kMouse, at);
    // Each pointer event gets a frame of its own, so the press is seen before the first slide.
    // Drag(20, 10) covers 200 pixels in ten frames and lifts in one more.
    Step();
    for (int i = 0; i < frames; ++i) {
      at.x += dx;
      input.PointerMove(engine::Input::kMouse, at);
      Step();
    }
    input.PointerUp(engine::Input::kMouse, at);
    Step();
  }

  TileMainMenu* road = nullptr;
  RotatePlatform* turntable = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(BackdropTest, TheRoadRecyclesItsFirstTileOnceItHasPassedMinus35) {
  ASSERT_EQ(road->activeTiles.size(), 3u);
  EXPECT_EQ(road->spawnZ, 90);
  engine::GameObject* first = road->activeTiles.front();
  float lastZ = first->transform().position().z;
  for (int frame = 0; frame < 600 && road->activeTiles.front() == first; ++frame) {
    // Read before the frame runs, so after the loop it holds the depth from just before the
    // recycling frame. The threshold is thus caught between two neighbouring frames.
    lastZ = first->transform().position().z;
    Step();
  }
  ASSERT_NE(road->activeTiles.front(), first) << "no tile was recycled in ten seconds";
  EXPECT_GE(lastZ, TileMainMenu::kRecycleDepth) << "not before the tile had passed";
  EXPECT_LT(first->transform().position().z, TileMainMenu::kRecycleDepth);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(road->activeTiles.size(), 3u);
  EXPECT_EQ(road->spawnZ, 120);
  // The new tile lies where spawnZ stood before, at 90, and spawnZ has moved on by 30 to 120.
  EXPECT_EQ(road->activeTiles.back()->transform().localPosition().z, 90);
}

TEST_F(BackdropTest, ThePropellerTurnsAHundredTimesTheScrollSpeedInDegrees) {
  const glm::quat before = road->propeller->transform().localRotation();
  Step();
  // Undoing the old rotation first leaves only this frame's turn, in the propeller's own axes.
  const glm::quat turn = glm::inverse(before) * road->propeller->transform().localRotation();
  const float degrees = glm::degrees(glm::angle(turn));
  // A frame is a sixtieth of a second, and a rotation cannot show whole turns, hence the
  // remainder. A speed of 12, for example, would give 12 * 100 / 60 = 20 degrees.
  EXPECT_NEAR(degrees, std::fmod(road->speed * 100 / 60, 360.0f), 0.05f);
  EXPECT_NEAR(std::abs(glm::normalize(glm::axis(turn)).y), 1, 1e-3f) << "about its own y axis";
}

TEST_F(BackdropTest, TheTurntableTurnsSlowlyByItselfUntilTouched) {
  const glm::quat before = turntable->transform().rotation();
  Step(60);
  const float turned = glm::degrees(glm::angle(glm::inverse(before) * turntable->transform().rotation()));
  EXPECT_NEAR(turned, 10, 0.1f) << "10 degrees a second";
  EXPECT_FALSE(turntable->isTouch);
}

TEST_F(BackdropTest, ADragSpinsItAndItCoastsDownAfterRelease) {
  Drag(20, 10);
  EXPECT_TRUE(turntable->isTouch);
  EXPECT_FALSE(turntable->dragging);
  const float released = Spin();
  EXPECT_GT(released, 1) << "a brisk drag sets it turning";
  EXPECT_LT(body->angularVelocity.y, 0) << "a drag to the right turns it about the world's downward axis";
  Step(60);
  EXPECT_LT(Spin(), released);
  EXPECT_GT(Spin(), 0) << "it coasts";
  const glm::quat coasting = turntable->transform().rotation();
  // With the body stopped by hand, only the idle turn could still move the turntable. Had it come
  // back, a second would show about 10 degrees.
  body->angularVelocity = glm::vec3(0);
  Step(60);
  EXPECT_NEAR(glm::angle(glm::inverse(coasting) * turntable->transform().rotation()), 0, 1e-4f)
      << "touched once, it never turns by itself again";
}

TEST_F(BackdropTest, ASecondDragStopsTheSpinDeadAndAStillPointerAddsNoTorque) {
  Drag(20, 10);
  ASSERT_GT(Spin(), 1);
  engine::Input& input = runtime().input();
  const glm::vec2 at = TurntableOnScreen();
  input.PointerDown(engine::Input::kMouse, at);
  Step();
  EXPECT_EQ(Spin(), 0) << "stopped dead as the drag began";
  Step(30);
  EXPECT_EQ(Spin(), 0) << "the pointer held still";
  // The spin was zero just before, so the sign checked next comes from this one slide to the left.
  input.PointerMove(engine::Input::kMouse, at + glm::vec2(-20, 0));
  Step();
  EXPECT_GT(body->angularVelocity.y, 0) << "then spun by the new movement, the other way";
  input.PointerUp(engine::Input::kMouse, at);
  Step();
  EXPECT_FALSE(turntable->dragging);
}

}  // namespace
}  // namespace game
