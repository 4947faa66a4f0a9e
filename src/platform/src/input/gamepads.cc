/*
 * Keeps a list of open SDL game controllers in step with connect and disconnect events, and reads
 * the one that has been listed longest into a plain state value. The event handler owns the
 * handles: each pad in the list holds one SDL reference, given back on removal or in the
 * destructor. Reading polls SDL's current values instead of queueing changes, so it is only as
 * fresh as SDL's last update.
 */
#include "platform/input/gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  // SDL axes run from -32768 to 32767, so the lowest value divides to about -1.00003 and is raised
  // to -1; triggers start at 0 and give 0 to 1.
  return std::max(static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f, -1.0f);
}

bool Button(SDL_GameController* pad, SDL_GameControllerButton button) {
  return SDL_GameControllerGetButton(pad, button) != 0;
}

}  // namespace

Gamepads::~Gamepads() {
  for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
}

void Gamepads::HandleSdlEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added pad, `which` is its device index; SDL also reports the pads present at start.
    SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
    if (!pad) {
      Log::Error(std::string("A gamepad could not be opened: ") + SDL_GetError());
      return;
    }
    // Opening a pad twice only counts another reference to it.
    if (std::find(open_.begin(), open_.end(), pad) != open_.end()) return SDL_GameControllerClose(pad);
    open_.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    Log::Info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    // For a removed pad, `which` is its instance id.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which);
    if (!pad) return;
    // Taken off the list before it is closed, so Read() never meets a closed handle; if it was in
    // front, the next pad takes over.
    std::erase(open_, pad);
    SDL_GameControllerClose(pad);
  }
}

GamepadState Gamepads::Read() const {
  GamepadState state;
  if (open_.empty()) return state;
  SDL_GameController* pad = open_.front();
  state.stick = {Axis(pad, SDL_CONTROLLER_AXIS_LEFTX), Axis(pad, SDL_CONTROLLER_AXIS_LEFTY)};
  state.rightTrigger = Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  state.leftTrigger = Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  state.a = Button(pad, SDL_CONTROLLER_BUTTON_A);
  state.y = Button(pad, SDL_CONTROLLER_BUTTON_Y);
  state.start = Button(pad, SDL_CONTROLLER_BUTTON_START);
  state.back = Button(pad, SDL_CONTROLLER_BUTTON_BACK);
  state.dpadUp = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
  state.dpadDown = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  state.dpadLeft = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  state.dpadRight = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  return state;
}

}  // namespace engine
