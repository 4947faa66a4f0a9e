// The window's controls for a frame: the keyboard and pads as the loop's pass found them, mapped
// onto the on-screen controls and the focus; with --autopilot the autopilot takes the stick, the
// throttle and the nitro over them.
#pragma once

#include "app/automation/autopilot.h"
#include "app/session/control_source.h"
#include "app/session/desktop_controls.h"

namespace app {

class WindowControls : public ControlSource {
 public:
  explicit WindowControls(bool autopilot) : autopilot_(autopilot) {}

  // What the devices are doing now; they stay so for every frame until the next pass.
  void SetDevices(const DeviceState& devices) { devices_ = devices; }
  void Fill(engine::Runtime& runtime, float frameTime, ControlMode mode, ControlCommands& commands) override;

 private:
  DesktopControls desktop_;
  DeviceState devices_;
  bool autopilot_;
  Autopilot pilot_;
};

}  // namespace app
