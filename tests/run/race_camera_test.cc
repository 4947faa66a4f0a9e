#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "race_helpers.h"
#include "run/follow_camera.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/plane_trigger.h"
#include "services/settings_keys.h"

namespace game {
namespace {

using testing_support::RaceFlightTest;

class RaceCameraTest : public RaceFlightTest {
 protected:
  int StoredCamera() { return settings().GetInt(kCamera.key.name, -1); }
};

TEST_F(RaceCameraTest, AFreshDeviceStoresTheChaseViewAndFliesWithIt) {
  StartRace([] { Write(kMod.key, 1); });
  EXPECT_TRUE(settings().HasKey(kCamera.key.name));
  EXPECT_EQ(StoredCamera(), 0);
  EXPECT_EQ(&run().headCamera->gameObject(), engine::Find("CarCamera"));
  EXPECT_EQ(&run().topCamera->gameObject(), engine::Find("Main Camera"));
  EXPECT_TRUE(run().headCamera->enabled());
  EXPECT_FALSE(run().topCamera->enabled());
  EXPECT_FALSE(run().finishCam->enabled());
}

class RaceCameraSwitchTest : public RaceCameraTest, public ::testing::WithParamInterface<int> {};

TEST_P(RaceCameraSwitchTest, TwoPressesReturnToTheStoredView) {
  const int stored = GetParam();
  StartRace([stored] {
    Write(kMod.key, 1);
    Write(kCamera.key, stored);
  });
  const bool top = stored != 0;
  ASSERT_EQ(run().topCamera->enabled(), top);
  ASSERT_EQ(run().headCamera->enabled(), !top);
  Tap("GameCanvas/ChangeCamera");
  EXPECT_EQ(run().topCamera->enabled(), !top);
  EXPECT_EQ(run().headCamera->enabled(), top);
  EXPECT_EQ(StoredCamera(), top ? 0 : 1);
  Tap("GameCanvas/ChangeCamera");
  EXPECT_EQ(run().topCamera->enabled(), top);
  EXPECT_EQ(run().headCamera->enabled(), !top);
  EXPECT_EQ(StoredCamera(), stored);
}

INSTANTIATE_TEST_SUITE_P(Race, RaceCameraSwitchTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Chase" : "Top"; });

TEST_F(RaceCameraTest, ShakeHoldsFullStrengthForThreeQuartersThenFadesAndGoesHome) {
  StartRace([] {
    Write(kMod.key, 1);
    Write(kCamera.key, 1);  // the top camera, which nothing but the shake moves
  });
  StopTheRoad();  // nothing spawns, so the shake is the only one drawing random numbers
  Step();
  engine::Transform& camera = run().topCamera->transform();
  const glm::vec3 home = camera.position();

  // The draws the shake will make, two a frame.
  constexpr uint64_t kSeed = 77;
  engine::Random::Seed(kSeed);
  std::vector<float> draws(80);
  for (float& draw : draws) draw = engine::Random::Value();
  engine::Random::Seed(kSeed);

  run().StartSequence(run().Shake());
  float elapsed = 0;
  size_t next = 0;
  for (int sample = 1; elapsed < run().duration; ++sample) {
    elapsed += kFrameTime;
    const float expected =
        elapsed <= 0.225f ? 0.1f : 0.1f * std::clamp((0.3f - elapsed) / 0.075f, 0.0f, 1.0f);
    const glm::vec3 offset = camera.position() - home;
    EXPECT_NEAR(offset.x, (2 * draws[next] - 1) * expected, 1e-4f) << "at " << elapsed << " s";
    EXPECT_NEAR(offset.y, (2 * draws[next + 1] - 1) * expected, 1e-4f) << "at " << elapsed << " s";
    EXPECT_FLOAT_EQ(offset.z, 0);
    next += 2;
    Step();
  }
  EXPECT_EQ(camera.position(), home);
  Step(10);
  EXPECT_EQ(camera.position(), home);
}

// The view of a paused run stands still with everything else, and follows the craft again after
// the resume.
TEST_F(RaceCameraTest, TheChaseCameraStandsStillWhilePausedAndFollowsAgainAfterTheResume) {
  StartRace([] { Write(kMod.key, 1); });
  MakeCraftUntouchable();
  engine::Transform& camera = run().headCamera->transform();
  auto followLines = [] {
    return std::count_if(engine::Log::Captured().begin(), engine::Log::Captured().end(),
                         [](const engine::LogLine& line) { return line.text.starts_with("Gazlamıyom "); });
  };
  Step(5);
  const glm::vec3 beforePause = camera.localPosition();
  Step();
  ASSERT_NE(camera.localPosition(), beforePause) << "the camera is still closing in on the slow craft";

  Tap("GameCanvas/PauseMenu");
  ASSERT_TRUE(run().isPaused);
  const glm::vec3 paused = camera.localPosition();
  engine::Log::ClearCaptured();
  StepSeconds(1);
  EXPECT_EQ(camera.localPosition(), paused);
  EXPECT_EQ(followLines(), 0) << "no diagnostic line while paused";

  Tap("pauseMenu/Resume");
  ASSERT_FALSE(run().isPaused);
  Step();
  EXPECT_NE(camera.localPosition(), paused) << "the camera goes on after the resume";
  EXPECT_EQ(followLines(), 1);
}

// How the chase camera flies at each of its rest offsets.
enum class SpeedRule { Nitro, Fast, Slow };

const char* SpeedRuleName(SpeedRule rule) {
  switch (rule) {
    case SpeedRule::Nitro:
      return "Nitro";
    case SpeedRule::Fast:
      return "Fast";
    case SpeedRule::Slow:
      return "Slow";
  }
  return "";
}

class RaceChaseWeaveTest : public RaceCameraTest, public ::testing::WithParamInterface<SpeedRule> {
 protected:
  void FlyBy(SpeedRule rule) {
    switch (rule) {
      case SpeedRule::Nitro:
        run().nosTime = 1000;  // nitro for the whole weave
        PressNitro();
        break;
      case SpeedRule::Fast:
        SetThrottle(1);
        break;
      case SpeedRule::Slow:
        StopTheRoad();
        break;
    }
  }

  // Where the craft shows, as shares of the view's width and height from its top-left corner.
  glm::vec2 CraftInView() const {
    const glm::vec2 screen{1920, 1080};
    const glm::vec3 point = GameCanvas::Instance->headCamera->WorldToScreenPoint(
        PlaneController::Instance->transform().position(), screen);
    EXPECT_GT(point.z, 0) << "the craft is in front of the camera";
    return glm::vec2(point) / screen;
  }
};

// A weave from one side of the road to the other, up and down between the two height limits: the
// craft never leaves the middle of the view, whether the camera is still closing in or has settled.
TEST_P(RaceChaseWeaveTest, TheCraftStaysInTheMiddleOfTheViewThroughAWeave) {
  StartRace([] { Write(kMod.key, 1); });
  MakeCraftUntouchable();
  FlyBy(GetParam());
  const glm::vec2 moves[] = {{1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, -1}, {0, 1}, {1, -1}, {0, 0}};
  for (const glm::vec2 move : moves) {
    SetJoystick(move);
    for (int frame = 0; frame < 90; ++frame) {
      Step();
      const glm::vec2 shown = CraftInView();
      ASSERT_GT(shown.x, 0.25f) << "craft at " << craft().transform().position().x;
      ASSERT_LT(shown.x, 0.75f) << "craft at " << craft().transform().position().x;
      ASSERT_GT(shown.y, 0.25f) << "craft at " << craft().transform().position().y;
      ASSERT_LT(shown.y, 0.75f) << "craft at " << craft().transform().position().y;
    }
  }
  EXPECT_GT(std::abs(craft().transform().position().x), 5) << "the weave reached across the road";
}

INSTANTIATE_TEST_SUITE_P(Race, RaceChaseWeaveTest,
                         ::testing::Values(SpeedRule::Nitro, SpeedRule::Fast, SpeedRule::Slow),
                         [](const auto& info) { return SpeedRuleName(info.param); });

// Closing in under nitro the camera's depth stops about 0.1 short of its rest offset and stays there,
// while sideways and up and down it goes on following the craft.
TEST_F(RaceCameraTest, UnderNitroTheSettledDepthStopsShortWhileTheViewStillFollowsTheCraft) {
  StartRace([] { Write(kMod.key, 1); });
  MakeCraftUntouchable();
  run().nosTime = 1000;
  PressNitro();
  engine::Transform& camera = run().headCamera->transform();
  const float rest = FollowCamera::Instance->nosPos.z;
  StepSeconds(3);
  const float settled = camera.position().z;
  EXPECT_NEAR(std::abs(settled - rest), 0.1f, 0.02f);

  SetJoystick({1, -1});
  StepSeconds(1);
  EXPECT_EQ(camera.position().z, settled) << "the depth stays settled";
  EXPECT_NEAR(camera.position().x, craft().transform().position().x, 0.2f);
  EXPECT_NEAR(camera.position().y - craft().transform().position().y, FollowCamera::Instance->nosPos.y, 0.2f);
}

// A crash on the last heart: the wreck rides back with the car it hit, and the chase view goes with it,
// keeping the burning, then smoking wreck in sight until the craft has come to rest.
TEST_F(RaceChaseWeaveTest, AfterACrashTheViewKeepsTheBurningWreckInSight) {
  StartRace([] { Write(kMod.key, 1); });
  SetThrottle(1);
  StepSeconds(2);
  craft().transform().SetPosition({1.5f, -5, 0});
  Step(20);  // the view catches up with the dive
  run().health = 1;
  PlaceVehicle(0, {1.5f, -6.2f, 3}, 2, 0);
  for (int frame = 0; frame < 60 && !craft().isCrash; ++frame) Step();
  ASSERT_TRUE(craft().isCrash);
  const PlaneTrigger& trigger = *PlaneTrigger::Instance;
  EXPECT_TRUE(trigger.patlamaObje->activeSelf()) << "the crash bursts into flame";
  EXPECT_TRUE(trigger.dumanObje->activeSelf());
  for (int frame = 0; frame < 150 && !craft().isZeroSpeed; ++frame) {
    Step();
    const glm::vec2 shown = CraftInView();
    ASSERT_GT(shown.x, 0.1f) << "frame " << frame;
    ASSERT_LT(shown.x, 0.9f) << "frame " << frame;
    ASSERT_GT(shown.y, 0.1f) << "frame " << frame;
    ASSERT_LT(shown.y, 0.9f) << "frame " << frame;
  }
  EXPECT_LT(craft().transform().position().z, -5) << "the wreck rode back with the car";
  EXPECT_FALSE(trigger.patlamaObje->activeSelf()) << "the flames are out";
  EXPECT_TRUE(trigger.dumanObje->activeSelf()) << "the wreck still smokes";
}

}  // namespace
}  // namespace game
