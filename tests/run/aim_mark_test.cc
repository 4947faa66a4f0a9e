/*
 * Flies a race frame by frame and compares its crosshair with the craft's rigidbody, its projected
 * screen position and the flag that ends the run. Both lookups go by object name and dereference
 * the result at once, so they are made only after StartRace and break if the scene's objects are
 * renamed.
 */
#include "run/aim_mark.h"

#include <gtest/gtest.h>

#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "race_helpers.h"
#include "run/dynamic_cross_hair.h"
#include "services/settings_keys.h"

namespace game {
namespace {

class AimMarkTest : public testing_support::RaceFlightTest {
 protected:
  engine::GameObject& Mark() { return *scene().Find("AimMark"); }
  DynamicCrossHair& CrossHair() {
    return *scene().FindPath("GameCanvas/AimMark/DynamicCrossHair")->GetComponent<DynamicCrossHair>();
  }
};

// The race's crosshair marks the point ahead of the craft, widens while the craft steers and narrows
// once it holds its line; it goes when the run ends.
TEST_F(AimMarkTest, TheCrosshairAheadOfTheCraftWidensWhileItSteers) {
  StartRace([] { Write(kMod.key, 1); });
  MakeCraftUntouchable();
  DynamicCrossHair& crossHair = CrossHair();
  // Asserted first, since the size follows the speed of this body: watching another one would make
  // the checks below meaningless.
  ASSERT_EQ(crossHair.fpsPlayer, craft().gameObject().GetComponent<engine::Rigidbody>());
  StepSeconds(1);
  EXPECT_NEAR(crossHair.currentSize, crossHair.restingSize, 0.5f);

  SetJoystick({1, 0});
  StepSeconds(0.5f);
  EXPECT_TRUE(crossHair.isMoving());
  EXPECT_GT(crossHair.currentSize, crossHair.restingSize + 20);
  // Projected for a 1920 x 1080 screen to compare with the mark's anchored position; y grows
  // downwards, so a smaller y is further ahead.
  const glm::vec3 craftOnScreen =
      run().headCamera->WorldToScreenPoint(craft().transform().position(), {1920, 1080});
  const glm::vec2 mark = Mark().GetComponent<engine::RectTransform>()->anchoredPosition;
  EXPECT_NEAR(mark.x, craftOnScreen.x, 150) << "ahead of the craft, not off to a side";
  EXPECT_LT(mark.y, craftOnScreen.y) << "further up the screen than the craft: ahead of it";

  SetJoystick({0, 0});
  StepSeconds(1.5f);
  EXPECT_FALSE(crossHair.isMoving());
  EXPECT_NEAR(crossHair.currentSize, crossHair.restingSize, 0.5f);

  // Ends the run by its flag alone, without a crash; one frame must be enough to hide the
  // crosshair.
  craft().isFinal = true;
  Step();
  EXPECT_FALSE(crossHair.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
