#include "app/session/frame_driver.h"

#include "app/replay/ghost.h"

namespace app {

// The controls, the recorder and the player read the game around the frame too, so the whole step
// runs in the runtime's context, whichever other runtime shares the thread.
void FrameDriver::Step(float frameTime, ControlSource* controls) {
  const engine::Context::Scope current(runtime_.context());
  if (ghost_) ghost_->BeforeFrame();
  if (controls) {
    const ControlMode mode = overlay_.UpdateMode(runtime_);
    ControlCommands commands;
    controls->Fill(runtime_, frameTime, mode, commands);
    if (recorder_) recorder_->NoteControls(commands);
    overlay_.Apply(commands, runtime_);
  }
  if (recorder_) recorder_->BeforeFrame(frameTime);
  runtime_.Frame(frameTime);
  if (recorder_) recorder_->AfterFrame();
  if (ghost_) ghost_->AfterFrame();
}

void FrameDriver::Step(ReplayPlayer& player) {
  const engine::Context::Scope current(runtime_.context());
  runtime_.Frame(player.BeforeFrame());
  player.AfterFrame();
}

}  // namespace app
