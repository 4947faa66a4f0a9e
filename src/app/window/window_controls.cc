/*
 * Builds each frame's commands from the devices, then lets the autopilot change them.
 */
#include "app/window/window_controls.h"

namespace app {

void WindowControls::Fill(engine::Runtime& runtime, float frameTime, ControlMode mode,
                          ControlCommands& commands) {
  // This assignment replaces the whole command set, so the autopilot has to come after it.
  commands = desktop_.Update(devices_, frameTime, mode);
  if (autopilot_) pilot_.Fly(runtime, frameTime, commands);
}

}  // namespace app
