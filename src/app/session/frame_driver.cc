#include "app/session/frame_driver.h"

namespace app {

void FrameDriver::Step(float frameTime, ControlSource* controls) {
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
}

void FrameDriver::Step(ReplayPlayer& player) {
  runtime_.Frame(player.BeforeFrame());
  player.AfterFrame();
}

}  // namespace app
