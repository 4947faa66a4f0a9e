// The top view on the screens the game is played on, from a phone held sideways to the desktop: the
// height cue under the craft stays clear of the thumbs' controls wherever the craft flies across the
// road, and the road ahead is not hidden under the speed panel.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "race_helpers.h"
#include "run/craft_shadow.h"
#include "services/settings_keys.h"

namespace game {
namespace {

struct ScreenCase {
  const char* name;
  glm::vec2 size;
};

class RacePhoneViewTest : public testing_support::RaceFlightTest,
                          public ::testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    StartRace([] {
      Write(kMod.key, 1);
      Write(kCamera.key, 1);
    });
    runtime().ui().SetScreenSize(static_cast<int>(GetParam().size.x), static_cast<int>(GetParam().size.y));
    MakeCraftUntouchable();
    StopTheRoad();
  }

  engine::Rect RectOf(const char* path) {
    const engine::GameObject* object = scene().FindPath(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? engine::RectTransform::ScreenRectOf(*object) : engine::Rect{};
  }

  // The screen box of the cue's disc, from its four outermost points.
  engine::Rect CueOnScreen() {
    const engine::GameObject& cue = *scene().Find("CraftShadow");
    const float reach = cue.GetComponent<CraftShadow>()->reach * cue.transform().localScale().x;
    const glm::vec3 at = cue.transform().position();
    glm::vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const glm::vec3 offset :
         {glm::vec3(reach, 0, 0), glm::vec3(-reach, 0, 0), glm::vec3(0, 0, reach), glm::vec3(0, 0, -reach)}) {
      const glm::vec2 point(OnScreen(at + offset, GetParam().size));
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(RacePhoneViewTest, TheHeightCueStaysClearOfTheControlsAcrossTheRoad) {
  for (const float x : {-10.0f, -6.0f, 0.0f, 6.0f, 10.0f}) {
    for (const float y : {-4.0f, 5.0f}) {
      craft().transform().SetPosition({x, y, craft().transform().position().z});
      Step();
      const engine::Rect cue = CueOnScreen();
      for (const char* control : {"controlCanvas/moveJoystick", "controlCanvas/throttleSlider",
                                  "controlCanvas/NosDown", "GameCanvas/nosSlider"})
        EXPECT_FALSE(Overlap(cue, RectOf(control))) << control << " at x " << x << ", y " << y;
    }
  }
}

TEST_P(RacePhoneViewTest, TheRoadAheadShowsBelowTheSpeedPanel) {
  const engine::Rect panel = RectOf("GameCanvas/SpeedPanel");
  const float farEnd = road().tileLength * static_cast<float>(road().amnTilesOnScreen);
  const glm::vec3 far = OnScreen({0, -7, farEnd}, GetParam().size);
  EXPECT_GT(far.y, panel.y + panel.height);
}

// The first run's hint to fly lower stays up for seconds: it must leave the road ahead, from under the
// craft to the far end, in sight in either view, and lie clear of the career panel and the streaks.
TEST_P(RacePhoneViewTest, TheCoinHintLeavesTheRoadAheadAndThePanelsInSight) {
  const engine::Rect hint = RectOf("GameCanvas/heightHint");
  const float farEnd = road().tileLength * static_cast<float>(road().amnTilesOnScreen);
  for (const engine::Camera* view : {run().headCamera, run().topCamera})
    for (float z = 5; z <= farEnd; z += 5)
      for (const float x : {-8.0f, 0.0f, 8.0f}) {
        const glm::vec3 point = view->WorldToScreenPoint({x, -7, z}, GetParam().size);
        EXPECT_FALSE(hint.Contains(glm::vec2(point)))
            << view->gameObject().name() << " road at " << x << ", " << z;
      }
  for (const char* panel :
       {"GameCanvas/levelCanvas", "GameCanvas/ScorePanel", "GameCanvas/highSpeedContainer",
        "GameCanvas/tersSeritContainer", "GameCanvas/SpeedPanel", "controlCanvas/moveJoystick"})
    EXPECT_FALSE(Overlap(hint, RectOf(panel))) << panel;
}

INSTANTIATE_TEST_SUITE_P(Screens, RacePhoneViewTest,
                         ::testing::Values(ScreenCase{"Phone19x9", {844, 390}},
                                           ScreenCase{"Phone16x9", {640, 360}},
                                           ScreenCase{"Phone21x9", {1008, 432}},
                                           ScreenCase{"Desktop", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
