/*
 * Checks which camera Camera::Current() reports as cameras are added, disabled, deactivated,
 * destroyed and dropped by a scene load. One test walks a single scene through these states in
 * turn, so each expectation depends on the steps before it.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "support/headless_fixture.h"

namespace engine {
namespace {

class CameraTest : public testing_support::HeadlessTest {
 protected:
  Camera& Make(const char* name, int depth) {
    Camera& camera = scene().CreateObject(name).AddComponent<Camera>();
    camera.depth = depth;
    return camera;
  }
};

TEST_F(CameraTest, TheSceneIsSeenThroughTheDeepestRunningCameraTheFirstMadeOfEqualOnes) {
  EXPECT_EQ(Camera::Current(), nullptr);
  Camera& low = Make("Low", 0);
  Camera& high = Make("High", 2);
  Camera& alsoHigh = Make("AlsoHigh", 2);
  EXPECT_EQ(Camera::Current(), &high);
  // Of two cameras at depth 2 the earlier one wins, so disabling it hands the view to its equal
  // before falling back to depth 0.
  high.SetEnabled(false);
  EXPECT_EQ(Camera::Current(), &alsoHigh);
  alsoHigh.gameObject().SetActive(false);
  EXPECT_EQ(Camera::Current(), &low);
  // Enabled again first, so that its absence below can come only from the destruction and not from
  // being disabled.
  high.SetEnabled(true);
  Destroy(high.gameObject());
  Step();
  EXPECT_EQ(Camera::Current(), &low) << "a destroyed camera is gone";
  scene().RegisterScene("Empty", [] {});
  ASSERT_TRUE(scene().LoadNow("Empty"));
  EXPECT_EQ(Camera::Current(), nullptr) << "and so are a scene's cameras once another loads";
}

}  // namespace
}  // namespace engine
