// The real race scene, headless: loads "Game" with the given saved settings and gives tests the hub
// components and the controls a player would touch.
#pragma once

#include <functional>

#include "platform/audio/recording_audio_backend.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/tile_manager.h"
#include "support/headless_fixture.h"

namespace testing_support {

class RaceTest : public HeadlessTest {
 protected:
  using HeadlessTest::HeadlessTest;

  // Loads the race scene; `prepare` runs first, to write saved settings such as "mod".
  void LoadRace(const std::function<void()>& prepare = {});
  // Loads the race and runs its first frame, so every component has started.
  void StartRace(const std::function<void()>& prepare = {});

  game::GameCanvas& run() { return *game::GameCanvas::Instance; }
  game::PlaneController& craft() { return *game::PlaneController::Instance; }
  game::TileManager& road() { return *game::TileManager::Instance; }
  engine::RecordingAudioBackend& sound();

  // As a finger would: the throttle slider and the joystick of the control overlay.
  void SetThrottle(float value);
  void SetJoystick(glm::vec2 direction);
  // Presses a button of the scene by its path, as a tap.
  void Tap(std::string_view path);
  // Cue names played on any source since the last call.
  std::vector<std::string> TakeCues();
};

}  // namespace testing_support
