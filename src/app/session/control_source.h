// Where a frame's control commands come from: the desktop's keys and pads, or the autopilot. The
// frame driver asks its source once before every game frame.
#pragma once

#include "app/session/desktop_controls.h"
#include "platform/runtime/runtime.h"

namespace app {

class ControlSource {
 public:
  virtual ~ControlSource() = default;
  // This frame's commands, for controls that work in `mode`, added to `commands`.
  virtual void Fill(engine::Runtime& runtime, float frameTime, ControlMode mode,
                    ControlCommands& commands) = 0;
};

}  // namespace app
