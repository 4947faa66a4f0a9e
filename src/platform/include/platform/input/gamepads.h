// The gamepads SDL's game controller API knows, opened as they are plugged in and closed as they go.
// The first one still connected is the one read; SDL maps every known pad onto one Xbox-like layout,
// so the sticks, triggers and buttons mean the same on all of them.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// The first pad as it is held now; all at rest without a pad.
struct GamepadState {
  // The left stick, each axis in [-1, 1] with y down, as SDL reports it.
  glm::vec2 stick{0, 0};
  // 0 released to 1 fully pulled.
  float rightTrigger = 0;
  float leftTrigger = 0;
  bool a = false;
  bool y = false;
  bool start = false;
  bool back = false;
  bool dpadUp = false;
  bool dpadDown = false;
  bool dpadLeft = false;
  bool dpadRight = false;
};

class Gamepads {
 public:
  Gamepads() = default;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads();

  // Opens a pad plugged in and closes one pulled out; other events are not a pad's.
  void HandleSdlEvent(const SDL_Event& event);
  GamepadState Read() const;

 private:
  std::vector<_SDL_GameController*> open_;
};

}  // namespace engine
