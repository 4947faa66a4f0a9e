// The gamepads SDL's game controller API knows, opened as they are plugged in and closed as they go.
// The first one still connected steers; SDL maps every known pad onto one Xbox-like layout, so the
// sticks, triggers and buttons mean the same on all of them.
#pragma once

#include <SDL.h>

#include <vector>

#include "app/desktop_controls.h"

namespace app {

class Gamepads {
 public:
  Gamepads() = default;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads();

  void HandleEvent(const SDL_Event& event);
  // The first pad's sticks, triggers and buttons into the device state; nothing without a pad.
  void Read(DeviceState& devices) const;

 private:
  std::vector<SDL_GameController*> open_;
};

}  // namespace app
