#include "run/craft_banking.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/transform.h"
#include "race_helpers.h"
#include "services/settings_keys.h"

namespace game {
namespace {

class CraftBankingTest : public testing_support::RaceFlightTest {
 protected:
  // How far the model is turned from level, in degrees.
  float Tilt() {
    const engine::Transform* model = craft().transform().Find("Model");
    return glm::degrees(glm::angle(model->localRotation()));
  }
  // The model's right wingtip height above its nose-to-tail line: below 0 when banked right.
  float RightWingRise() {
    const engine::Transform* model = craft().transform().Find("Model");
    return (model->localRotation() * glm::vec3(1, 0, 0)).y;
  }
};

// The model rolls into a turn and comes back to level once the stick is let go, and also while the
// stick still pushes against the edge of the craft's box, where it no longer turns.
TEST_F(CraftBankingTest, TheModelBanksIntoATurnAndLevelsWhenTheTurnEnds) {
  StartRace([] { Write(kMod.key, 1); });
  MakeCraftUntouchable();
  SetJoystick({1, 0});
  StepSeconds(0.4f);
  EXPECT_GT(Tilt(), 20);
  EXPECT_LT(RightWingRise(), -0.3f) << "the right wing drops in a right turn";

  SetJoystick({0, 0});
  StepSeconds(0.8f);
  EXPECT_LT(Tilt(), 1) << "level again after the stick is let go";

  SetJoystick({1, 0});
  StepSeconds(6);
  ASSERT_EQ(craft().transform().position().x, 10) << "held at the edge";
  EXPECT_LT(Tilt(), 1) << "no turn at the edge, so no bank";

  SetJoystick({0, -1});
  StepSeconds(0.2f);  // short of the floor, where the dive would end
  EXPECT_GT(Tilt(), 6) << "the nose drops in a dive";
}

}  // namespace
}  // namespace game
