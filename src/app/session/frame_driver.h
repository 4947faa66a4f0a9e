// Runs a game frame the same way for every face of the program (the window, headless, the
// simulator, the replay player, the browser's loop step): the frame's controls reach the race's
// on-screen controls, a recorder listening notes them and the frame, and the game runs it, with the
// best run's ghost beside it when one flies. A loop around it only gathers events and paces time.
#pragma once

#include "app/replay/replay_player.h"
#include "app/replay/replay_recorder.h"
#include "app/session/control_overlay_driver.h"
#include "app/session/control_source.h"
#include "platform/runtime/runtime.h"

namespace app {

class Ghost;

class FrameDriver {
 public:
  // The runtime, and the recorder and the ghost when there are any, must outlive the driver.
  explicit FrameDriver(engine::Runtime& runtime, ReplayRecorder* recorder = nullptr, Ghost* ghost = nullptr)
      : runtime_(runtime), recorder_(recorder), ghost_(ghost) {}

  // One game frame of `frameTime`. Without `controls` the game hears only its own input (the
  // automation driver's requests, a finger on the screen).
  void Step(float frameTime, ControlSource* controls = nullptr);
  // One frame of a replay: what reached the game then, then the frame.
  void Step(ReplayPlayer& player);

 private:
  engine::Runtime& runtime_;
  ReplayRecorder* recorder_;
  Ghost* ghost_;
  ControlOverlayDriver overlay_;
};

}  // namespace app
