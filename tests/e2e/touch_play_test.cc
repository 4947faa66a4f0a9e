// The game played by touch alone, as on a phone: fingers only (no keys, no mouse, no driver taps) from
// the main screen through the garage and the mode screen into a race, steering, throttle, nitro, a
// pause and back to the garage, then a second race to its end and from its results to the garage, in
// a window shaped like a phone held sideways and in the smallest window. Only the crash that ends the
// second race is staged, since a touch cannot aim the traffic.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/window/window_loop.h"
#include "assets/scenes.h"
#include "menu/menu_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/virtual_joystick.h"
#include "run/enemy_object_pooler.h"
#include "run/finish_canvas.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "support/headless_fixture.h"
#include "support/virtual_display.h"

namespace {

struct Screen {
  const char* name;
  glm::ivec2 size;
};

class TouchPlayTest : public testing_support::HeadlessTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    if (const auto whyNot = display.StartForWindowTests()) GTEST_SKIP() << *whyNot;
    game::RegisterScenes(scene());
    ASSERT_TRUE(scene().LoadNow("MainMenu"));
    app::AppOptions options;
    options.frames = 1;
    options.fixedFrameTime = true;
    options.vsync = false;
    options.windowSize = GetParam().size;
    options.gles = testing_support::VirtualDisplay::DrawsThroughGles();
    loop = app::WindowLoop::Open(options);
    ASSERT_TRUE(loop);
  }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) ASSERT_EQ(loop->Run(runtime()), 0);
  }

  // Runs frames until the condition holds, for at most five seconds of game time.
  bool FramesUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 300; ++frame) {
      if (condition()) return true;
      EXPECT_EQ(loop->Run(runtime()), 0);
    }
    return condition();
  }

  // SDL reports fingers as fractions of the window; the UI lays out in drawn pixels.
  static void PushFinger(Uint32 type, SDL_FingerID finger, glm::vec2 pixel) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    glm::ivec2 drawable;
    SDL_GL_GetDrawableSize(window, &drawable.x, &drawable.y);
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = pixel.x / static_cast<float>(drawable.x);
    event.tfinger.y = pixel.y / static_cast<float>(drawable.y);
    event.tfinger.pressure = 1;
    event.tfinger.windowID = SDL_GetWindowID(window);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  glm::vec2 CenterOf(std::string_view path) {
    const engine::GameObject* object = scene().FindPath(path);
    EXPECT_NE(object, nullptr) << path;
    if (!object) return {0, 0};
    const auto center = engine::UiSystem::CenterOf(*object);
    EXPECT_TRUE(center) << path << " is on screen";
    return center.value_or(glm::vec2{0, 0});
  }

  void TapAt(glm::vec2 pixel) {
    PushFinger(SDL_FINGERDOWN, 0, pixel);
    Frames(2);
    PushFinger(SDL_FINGERUP, 0, pixel);
    Frames(2);
  }
  void Tap(std::string_view path) {
    SCOPED_TRACE(std::string(path));
    TapAt(CenterOf(path));
  }

  // The traffic's first car, put right in front of the craft.
  static void StageACarAhead() {
    engine::GameObject& car = *game::EnemyObjectPooler::Instance->enemyPooledObjects.at(0);
    const glm::vec3 craft = game::PlaneController::Instance->transform().position();
    car.transform().SetPosition(craft + glm::vec3(0, 0, 6));
    car.SetActive(true);
  }
  static bool Showing(const engine::GameObject* screen) { return screen && screen->activeInHierarchy(); }
  static float RoadDepth() { return game::GameCanvas::Instance->zeroP->position().z; }

  testing_support::VirtualDisplay display;
  std::unique_ptr<app::WindowLoop> loop;
};

TEST_P(TouchPlayTest, FingersAloneTakeRunsFromTheMenuThroughAPauseAndACrashBackToTheGarage) {
  Frames(3);
  ASSERT_EQ(glm::ivec2(runtime().ui().screenSize()), GetParam().size)
      << "the UI lays out in the window's pixels";
  Tap("MenuCanvas/anaEkran/Play1");
  ASSERT_TRUE(FramesUntil([] { return Showing(game::MenuController::Instance->arabaEkran); }))
      << "the garage";
  Tap("MenuCanvas/arabaEkran/Play2Btn");
  ASSERT_TRUE(FramesUntil([] { return Showing(game::MenuController::Instance->modEkran); })) << "the modes";
  Tap("MenuCanvas/modEkran/Endless/OneWayBtn");
  ASSERT_TRUE(FramesUntil([this] {
    return engine::SceneManager::ActiveSceneName() == "Game" &&
           scene().FindPath("controlCanvas/moveJoystick");
  })) << "the race";

  // A first race in a window opens under the key help, and the race waits beneath it for any touch.
  Frames(5);
  const float waiting = RoadDepth();
  Frames(5);
  EXPECT_EQ(RoadDepth(), waiting) << "the race waits under the help";
  TapAt(glm::vec2(runtime().ui().screenSize()) / 2.0f);
  Frames(5);
  EXPECT_NE(RoadDepth(), waiting) << "a touch took the help down and the race is under way";

  // The stick: a finger put down on it and slid to the right steers the craft right.
  const glm::vec2 stick = CenterOf("controlCanvas/moveJoystick");
  const float startX = game::PlaneController::Instance->transform().position().x;
  PushFinger(SDL_FINGERDOWN, 1, stick);
  Frames(2);
  PushFinger(SDL_FINGERMOTION, 1, stick + glm::vec2(runtime().ui().screenSize().x * 0.1f, 0));
  Frames(60);
  auto& joystick = *scene().FindPath("controlCanvas/moveJoystick")->GetComponent<engine::VirtualJoystick>();
  EXPECT_GT(joystick.direction().x, 0.5f);
  EXPECT_GT(game::PlaneController::Instance->transform().position().x, startX + 1) << "steered right";
  PushFinger(SDL_FINGERUP, 1, stick);
  Frames(2);
  EXPECT_EQ(joystick.direction(), glm::vec2(0, 0)) << "the stick springs back when the finger lifts";

  // The throttle follows a finger dragged up along it, and stays where the finger left it.
  const glm::vec2 throttle = CenterOf("controlCanvas/throttleSlider");
  auto& slider = *scene().FindPath("controlCanvas/throttleSlider")->GetComponent<engine::Slider>();
  PushFinger(SDL_FINGERDOWN, 3, throttle);
  Frames(2);
  const float middle = slider.normalizedValue();
  PushFinger(SDL_FINGERMOTION, 3, throttle - glm::vec2(0, runtime().ui().screenSize().y * 0.15f));
  Frames(2);
  PushFinger(SDL_FINGERUP, 3, throttle - glm::vec2(0, runtime().ui().screenSize().y * 0.15f));
  Frames(2);
  EXPECT_NEAR(middle, 0.5f, 0.1f) << "the finger came down in the middle of the throttle";
  EXPECT_GT(slider.normalizedValue(), middle + 0.2f) << "and took it up";

  // Nitro burns while a second finger holds its button, and stops when it lifts.
  const glm::vec2 nitro = CenterOf("controlCanvas/NosDown");
  PushFinger(SDL_FINGERDOWN, 2, nitro);
  Frames(20);
  EXPECT_TRUE(game::GameCanvas::Instance->isNos) << "nitro while held";
  PushFinger(SDL_FINGERUP, 2, nitro);
  Frames(3);
  EXPECT_FALSE(game::GameCanvas::Instance->isNos) << "and not once let go";

  // Pause and resume by the HUD's button and the overlay's.
  Tap("GameCanvas/PauseMenu");
  ASSERT_TRUE(game::GameCanvas::Instance->isPaused);
  const float paused = RoadDepth();
  Frames(10);
  EXPECT_EQ(RoadDepth(), paused) << "the run stands still";
  Tap("pauseMenu/Resume");
  EXPECT_FALSE(game::GameCanvas::Instance->isPaused);
  Frames(5);
  EXPECT_NE(RoadDepth(), paused) << "and goes on";

  // The run ends through the overlay's way out to the garage.
  Tap("GameCanvas/PauseMenu");
  Tap("pauseMenu/Home");
  ASSERT_TRUE(FramesUntil([] {
    return engine::SceneManager::ActiveSceneName() == "MainMenu" && game::MenuController::Instance &&
           Showing(game::MenuController::Instance->arabaEkran);
  })) << "back in the garage";

  // A second run, played to its end: it needs no help panel now, and a crash on its last heart
  // brings the results screen, whose way out leads to the garage.
  Tap("MenuCanvas/arabaEkran/Play2Btn");
  ASSERT_TRUE(FramesUntil([] { return Showing(game::MenuController::Instance->modEkran); }));
  Tap("MenuCanvas/modEkran/Endless/OneWayBtn");
  ASSERT_TRUE(FramesUntil([this] {
    return engine::SceneManager::ActiveSceneName() == "Game" &&
           scene().FindPath("controlCanvas/moveJoystick");
  }));
  Frames(30);
  game::GameCanvas::Instance->health = 1;
  StageACarAhead();
  ASSERT_TRUE(FramesUntil([] { return game::PlaneController::Instance->isCrash; })) << "the crash";
  ASSERT_TRUE(FramesUntil([] { return game::FinishCanvas::Instance != nullptr; })) << "the results";
  Frames(60);
  Tap("FinishCanvas/Forward");
  EXPECT_TRUE(FramesUntil([] {
    return engine::SceneManager::ActiveSceneName() == "MainMenu" && game::MenuController::Instance &&
           Showing(game::MenuController::Instance->arabaEkran);
  })) << "the results screen leads back to the garage";
}

// A phone's 2400x1080 landscape screen at half size, and the smallest window the game opens in.
INSTANTIATE_TEST_SUITE_P(Screens, TouchPlayTest,
                         ::testing::Values(Screen{"Phone", {1200, 540}}, Screen{"Small", {480, 270}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
