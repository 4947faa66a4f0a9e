/*
 * Checks the animator as a store of triggers and parameters. A trigger has two sides: a flag that
 * stays up until it is reset, and a record of firings that is cleared separately. Parameters are
 * kept by name and read back as the last value set.
 */
#include "platform/anim/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnimatorTest : public ::testing::Test {
 protected:
  Scene scene;
  // Bound to a component that lives in the scene above, so the scene must be declared first.
  Animator& animator = scene.CreateObject("craft").AddComponent<Animator>();
};

TEST_F(AnimatorTest, FiredTriggersAreRecordedInOrderUntilClearedAndStaySetUntilReset) {
  animator.SetTrigger("open");
  animator.SetTrigger("close");
  animator.SetTrigger("open");
  animator.ResetTrigger("open");

  EXPECT_THAT(animator.firedTriggers(), ElementsAre("open", "close", "open"));
  // Set twice and reset once: the flag does not count, while the record keeps both firings.
  EXPECT_FALSE(animator.IsTriggerSet("open"));
  EXPECT_TRUE(animator.IsTriggerSet("close"));
  EXPECT_FALSE(animator.IsTriggerSet("click"));

  animator.ClearFiredTriggers();
  EXPECT_THAT(animator.firedTriggers(), IsEmpty());
  EXPECT_TRUE(animator.IsTriggerSet("close")) << "clearing the record leaves the triggers as they are";
}

TEST_F(AnimatorTest, ParametersReadTheLastValueSetAndDefaultsWhenNeverSet) {
  animator.SetFloat("X", 0.5f);
  animator.SetFloat("Y", 0.25f);
  animator.SetFloat("X", -1);
  animator.SetBool("Trail", true);
  animator.SetBool("Trail", false);
  animator.SetBool("Boost", true);

  EXPECT_EQ(animator.GetFloat("X"), -1);
  EXPECT_EQ(animator.GetFloat("Y"), 0.25f);
  EXPECT_FALSE(animator.GetBool("Trail"));
  EXPECT_TRUE(animator.GetBool("Boost"));
  EXPECT_EQ(animator.GetFloat("Z"), 0);
  EXPECT_FALSE(animator.GetBool("Missing"));
  EXPECT_THAT(animator.firedTriggers(), IsEmpty());
}

}  // namespace
}  // namespace engine
