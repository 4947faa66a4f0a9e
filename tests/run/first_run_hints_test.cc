// The hints of a newcomer's first runs on the real race scene: each shows only while the player has
// not used what it points at, and never again once they have, in this run or any later one.
#include "run/first_run_hints.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"
#include "race_helpers.h"
#include "run/game_canvas.h"
#include "run/tile_manager.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

class FirstRunHintsTest : public testing_support::RaceTest {
 protected:
  // A first career run, the keys help already seen, with the hints learned so far.
  void StartFirstRun(int learned = 0) {
    StartRace([learned] {
      Write(kMod.key, 0);
      Write(kHintsLearned.key, learned);
    });
  }
  bool ThrottleHint() { return Shown("GameCanvas/throttleHint"); }
  bool HeightHint() { return Shown("GameCanvas/heightHint"); }
  bool Shown(const char* path) { return scene().FindPath(path)->activeInHierarchy(); }
};

TEST_F(FirstRunHintsTest, ALowSpeedBringsTheThrottleHintUntilTheThrottleIsPushedForGood) {
  StartFirstRun();
  StepSeconds(FirstRunHints::kSlowSeconds - 0.5f);
  EXPECT_FALSE(ThrottleHint()) << "not at once: the run has only begun";
  StepSeconds(1);
  EXPECT_TRUE(ThrottleHint()) << "the throttle left at its minimum";
  SetThrottle(1);
  Step();
  EXPECT_FALSE(ThrottleHint());
  EXPECT_EQ(Read(kHintsLearned) & kHintThrottle, kHintThrottle);

  StartFirstRun(Read(kHintsLearned));
  StepSeconds(FirstRunHints::kSlowSeconds + 1);
  EXPECT_FALSE(ThrottleHint()) << "a later slow start is the player's choice";
}

TEST_F(FirstRunHintsTest, NoCoinTakenBringsTheHeightHintUntilOneIs) {
  StartFirstRun(kHintThrottle);
  SetThrottle(1);
  StepSeconds(FirstRunHints::kNoCoinSeconds - 1);
  if (run().gold > 0) GTEST_SKIP() << "the road gave a coin without a dive";
  EXPECT_FALSE(HeightHint());
  StepSeconds(1.5f);
  ASSERT_EQ(run().gold, 0);
  EXPECT_TRUE(HeightHint());
  EXPECT_FALSE(ThrottleHint()) << "already learned";
  run().gold = 1;
  Step();
  EXPECT_FALSE(HeightHint());
  EXPECT_EQ(Read(kHintsLearned), kHintThrottle | kHintHeight);
}

TEST_F(FirstRunHintsTest, TheEndOfTheRunTakesTheHintAwayAndTeachesNothing) {
  StartFirstRun();
  StepSeconds(FirstRunHints::kSlowSeconds + 0.5f);
  ASSERT_TRUE(ThrottleHint());
  craft().EndRun(PlaneController::Outcome::Crash);
  Step();
  EXPECT_FALSE(ThrottleHint()) << "the run is over";
  EXPECT_EQ(Read(kHintsLearned), 0) << "and nothing was learned";
}

struct Spot {
  float x, height;
};

class HintPlacementTest : public testing_support::RaceFlightTest, public ::testing::WithParamInterface<int> {
 protected:
  static glm::vec2 OnScreen(const glm::vec3& point) {
    return glm::vec2(RaceFlightTest::OnScreen(point, kScreen));
  }
  static bool Inside(const engine::Rect& rect, glm::vec2 point, float margin) {
    return point.x > rect.x - margin && point.x < rect.max().x + margin && point.y > rect.y - margin &&
           point.y < rect.max().y + margin;
  }
  static constexpr glm::vec2 kScreen{1920, 1080};
};

// The height hint asks the player to watch the shadow under the craft, so in either camera, wherever
// the craft flies across the road and down to the floor, neither the shadow nor the craft is under it.
TEST_P(HintPlacementTest, TheHeightHintLeavesTheCraftAndItsShadowInSight) {
  StartRace([] {
    Write(kMod.key, 0);
    Write(kCamera.key, GetParam());
  });
  StopTheRoad();
  engine::GameObject& hint = *scene().FindPath("GameCanvas/heightHint");
  hint.SetActive(true);
  const engine::GameObject& shadow = *scene().Find("CraftShadow");
  MakeCraftUntouchable();
  for (const Spot spot : {Spot{-8, TileManager::kCraftHeight}, Spot{0, TileManager::kCraftHeight},
                          Spot{8, TileManager::kCraftHeight}, Spot{-8, -5}, Spot{0, -5}, Spot{8, -5}}) {
    craft().transform().SetPosition({spot.x, spot.height, 0});
    Step(60);  // the chase camera has caught up
    const engine::Rect covered = engine::RectTransform::ScreenRectOf(hint);
    constexpr float kRingRadius = 60;
    EXPECT_FALSE(Inside(covered, OnScreen(shadow.transform().position()), kRingRadius))
        << "shadow of a craft at x " << spot.x << ", height " << spot.height;
    EXPECT_FALSE(Inside(covered, OnScreen(craft().transform().position()), kRingRadius))
        << "craft at x " << spot.x << ", height " << spot.height;
  }
}

INSTANTIATE_TEST_SUITE_P(Race, HintPlacementTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "TopView" : "ChaseView"; });

}  // namespace
}  // namespace game
