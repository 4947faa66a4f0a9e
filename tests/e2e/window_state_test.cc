// The game's window on a virtual X display as a desktop treats it: it pauses a run when the player's
// attention goes elsewhere, opens where it was left, and F11 takes it fullscreen and back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/window/window_loop.h"
#include "assets/scenes.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "run/game_canvas.h"
#include "services/settings_keys.h"
#include "support/headless_fixture.h"
#include "support/virtual_display.h"

namespace {

class WindowStateTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    if (const auto whyNot = display.StartForWindowTests()) GTEST_SKIP() << *whyNot;
    // The first run's key help would only cover the race.
    game::Write(game::kHelpShown.key, 1);
    game::RegisterScenes(scene());
  }

  // A few frames at a time, so the test can act on the window between them as a player would.
  std::unique_ptr<app::WindowLoop> OpenWindow() {
    app::AppOptions options;
    options.frames = 5;
    options.fixedFrameTime = true;
    options.vsync = false;
    options.gles = testing_support::VirtualDisplay::DrawsThroughGles();
    return app::WindowLoop::Open(options);
  }

  // The window the loop draws in: the one its GL context is current on.
  static SDL_Window* GameWindow() { return SDL_GL_GetCurrentWindow(); }

  // Runs frames until the condition holds; X delivers what the test did a little later, and SDL
  // holds a lost focus back a moment in case it comes straight back.
  bool RunUntil(app::WindowLoop& loop, const std::function<bool()>& condition) {
    const Uint64 deadline = SDL_GetTicks64() + 3000;
    while (!condition()) {
      if (SDL_GetTicks64() > deadline) return false;
      EXPECT_EQ(loop.Run(runtime()), 0);
    }
    return true;
  }

  static void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(GameWindow());
    event.window.event = what;
    SDL_PushEvent(&event);
  }

  static void PushEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }

  testing_support::VirtualDisplay display;
};

float RoadDepth() {
  return game::GameCanvas::Instance->zeroP->position().z;
}

TEST_F(WindowStateTest, LosingThePlayersAttentionDuringARunPausesItAsThePauseButtonWould) {
  enum class Away { FocusOnAnotherWindow, Minimised, SentToTheBackground };
  struct Case {
    const char* name;
    Away away;
  };
  for (const Case c :
       {Case{"focus on another window", Away::FocusOnAnotherWindow}, Case{"minimised", Away::Minimised},
        Case{"sent to the background", Away::SentToTheBackground}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(scene().LoadNow("Game"));
    const auto loop = OpenWindow();
    ASSERT_TRUE(loop);
    SDL_SetWindowInputFocus(GameWindow());
    ASSERT_TRUE(
        RunUntil(*loop, [] { return (SDL_GetWindowFlags(GameWindow()) & SDL_WINDOW_INPUT_FOCUS) != 0; }));
    const float flying = RoadDepth();
    ASSERT_EQ(loop->Run(runtime()), 0);
    ASSERT_NE(RoadDepth(), flying) << "the run is under way";
    ASSERT_FALSE(game::GameCanvas::Instance->isPaused) << "gaining the focus pauses nothing";

    SDL_Window* other = nullptr;
    switch (c.away) {
      case Away::FocusOnAnotherWindow:
        other = SDL_CreateWindow("Elsewhere", 0, 0, 320, 200, SDL_WINDOW_SHOWN);
        ASSERT_NE(other, nullptr) << SDL_GetError();
        SDL_SetWindowInputFocus(other);
        break;
      case Away::Minimised:
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        break;
      case Away::SentToTheBackground:
        // Back at once, so the loop draws again and the test can look.
        PushEvent(SDL_APP_WILLENTERBACKGROUND);
        PushEvent(SDL_APP_DIDENTERFOREGROUND);
        break;
    }
    EXPECT_TRUE(RunUntil(*loop, [] { return game::GameCanvas::Instance->isPaused; }));
    if (other) SDL_DestroyWindow(other);
    EXPECT_TRUE(game::GameCanvas::Instance->pauseMenu->activeInHierarchy()) << "the pause overlay is up";
    const float paused = RoadDepth();
    const float score = game::GameCanvas::Instance->score;
    ASSERT_EQ(loop->Run(runtime()), 0);
    EXPECT_EQ(RoadDepth(), paused) << "the run stands still";
    EXPECT_EQ(game::GameCanvas::Instance->score, score);
  }
}

glm::ivec2 Position(SDL_Window* window) {
  glm::ivec2 at;
  SDL_GetWindowPosition(window, &at.x, &at.y);
  return at;
}

glm::ivec2 Size(SDL_Window* window) {
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return size;
}

bool Fullscreen(SDL_Window* window) {
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

TEST_F(WindowStateTest, TheWindowOpensWhereThePlayerLeftItAndF11TakesItFullscreenAndBack) {
  ASSERT_TRUE(scene().LoadNow("MainMenu"));
  const glm::ivec2 left{120, 60}, size{900, 500};
  {
    const auto loop = OpenWindow();
    ASSERT_TRUE(loop);
    ASSERT_EQ(loop->Run(runtime()), 0);
    // As a window manager does when the player drags and resizes the window.
    SDL_SetWindowSize(GameWindow(), size.x, size.y);
    SDL_SetWindowPosition(GameWindow(), left.x, left.y);
    ASSERT_TRUE(RunUntil(*loop, [&] {
      return game::Read(game::kWindowX) == left.x && game::Read(game::kWindowY) == left.y &&
             game::Read(game::kWindowWidth) == size.x && game::Read(game::kWindowHeight) == size.y;
    }));

    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.windowID = SDL_GetWindowID(GameWindow());
    f11.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&f11);
    ASSERT_EQ(loop->Run(runtime()), 0);
    EXPECT_TRUE(Fullscreen(GameWindow()));
    EXPECT_EQ(game::Read(game::kWindowFullscreen), 1);
    SDL_PushEvent(&f11);
    ASSERT_EQ(loop->Run(runtime()), 0);
    EXPECT_FALSE(Fullscreen(GameWindow()));
    EXPECT_EQ(game::Read(game::kWindowFullscreen), 0);
    EXPECT_TRUE(RunUntil(*loop, [&] { return Size(GameWindow()) == size; })) << "the window the player had";
  }

  const auto again = OpenWindow();
  ASSERT_TRUE(again);
  ASSERT_EQ(again->Run(runtime()), 0);
  EXPECT_EQ(Position(GameWindow()), left);
  EXPECT_EQ(Size(GameWindow()), size);
}

TEST_F(WindowStateTest, APlaceOffEveryDisplayOpensTheWindowOnTheScreen) {
  ASSERT_TRUE(scene().LoadNow("MainMenu"));
  game::Write(game::kWindowX.key, 9000);
  game::Write(game::kWindowY.key, -9000);
  game::Write(game::kWindowWidth.key, 100000);
  game::Write(game::kWindowHeight.key, 3);
  const auto loop = OpenWindow();
  ASSERT_TRUE(loop);
  ASSERT_EQ(loop->Run(runtime()), 0);
  const glm::ivec2 at = Position(GameWindow()), size = Size(GameWindow());
  const glm::ivec2 screen{testing_support::VirtualDisplay::kWidth, testing_support::VirtualDisplay::kHeight};
  EXPECT_EQ(size, glm::ivec2(screen.x, engine::GameWindow::kMinimumSize.y));
  EXPECT_GE(at.x, 0);
  EXPECT_GE(at.y, 0);
  EXPECT_LE(at.x + size.x, screen.x);
  EXPECT_LE(at.y + size.y, screen.y);
}

// A phone's back key reaches SDL as its own key; the game answers it as it answers Escape, by pausing
// the run.
TEST_F(WindowStateTest, ThePhonesBackKeyPausesARunAsEscapeDoes) {
  ASSERT_TRUE(scene().LoadNow("Game"));
  const auto loop = OpenWindow();
  ASSERT_TRUE(loop);
  ASSERT_EQ(loop->Run(runtime()), 0);
  const auto pressBack = [&] {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.windowID = SDL_GetWindowID(GameWindow());
      event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
      event.key.keysym.sym = SDLK_AC_BACK;
      SDL_PushEvent(&event);
      ASSERT_EQ(loop->Run(runtime()), 0);
    }
  };
  ASSERT_FALSE(game::GameCanvas::Instance->isPaused);
  pressBack();
  EXPECT_TRUE(game::GameCanvas::Instance->isPaused) << "the back key pauses the run";
  EXPECT_TRUE(game::GameCanvas::Instance->pauseMenu->activeInHierarchy()) << "under the pause overlay";
}

}  // namespace
