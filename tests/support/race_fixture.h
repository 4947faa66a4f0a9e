// The real race scene, headless: loads "Game" with the given saved settings and gives tests the hub
// components and the controls a player would touch.
#pragma once

#include <functional>

#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/tile_manager.h"
#include "support/headless_fixture.h"

namespace testing_support {

class RaceTest : public HeadlessTest {
 protected:
  using HeadlessTest::HeadlessTest;

  // The scenes the game can load; every one the game has unless a test leaves some out.
  virtual void RegisterScenes();
  // Loads the race scene; `prepare` runs first, to write saved settings such as "mod".
  void LoadRace(const std::function<void()>& prepare = {});
  // Loads the race and runs its first frame, so every component has started.
  void StartRace(const std::function<void()>& prepare = {});

  game::GameCanvas& run() { return *game::GameCanvas::Instance; }
  game::PlaneController& craft() { return *game::PlaneController::Instance; }
  game::TileManager& road() { return *game::TileManager::Instance; }

  // As a finger would: the throttle slider and the joystick of the control overlay.
  void SetThrottle(float value);
  void SetJoystick(glm::vec2 direction);
};

}  // namespace testing_support
