/*
 * Keeps the opened SDL controllers in one list, in the order they were added, and copies the front
 * one into the device state on request. Each listed handle holds one SDL reference, released on
 * removal or in the destructor, so this object must go before SDL quits.
 */
#include "app/gamepads.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace app {
namespace {

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  // SDL's axes run from -32768 to 32767, so full left would give about -1.00003 without the clamp.
  // Triggers rest at 0 and reach 1.
  return std::max(static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f, -1.0f);
}

bool Button(SDL_GameController* pad, SDL_GameControllerButton button) {
  return SDL_GameControllerGetButton(pad, button) != 0;
}

}  // namespace

Gamepads::~Gamepads() {
  for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
}

void Gamepads::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added pad, `which` is its device index; SDL also reports the pads present at start.
    SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
    if (!pad) {
      engine::Log::Error(std::string("A gamepad could not be opened: ") + SDL_GetError());
      return;
    }
    // Opening a pad twice only counts another reference to it.
    if (std::find(open_.begin(), open_.end(), pad) != open_.end()) return SDL_GameControllerClose(pad);
    open_.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    engine::Log::Info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    // For a removed pad, `which` is its instance id.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which);
    // Null when the pad that went was never opened here, so there is no reference to release.
    if (!pad) return;
    // Taken off the list before its handle is closed, so no dangling pointer stays; if it was the
    // front pad, the next one steers from the following Read.
    std::erase(open_, pad);
    SDL_GameControllerClose(pad);
  }
}

void Gamepads::Read(DeviceState& devices) const {
  // The caller's values stay as they were, not zeroed.
  if (open_.empty()) return;
  SDL_GameController* pad = open_.front();
  devices.stick = {Axis(pad, SDL_CONTROLLER_AXIS_LEFTX), Axis(pad, SDL_CONTROLLER_AXIS_LEFTY)};
  devices.accelerate = Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  devices.brake = Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  devices.padA = Button(pad, SDL_CONTROLLER_BUTTON_A);
  devices.padCamera = Button(pad, SDL_CONTROLLER_BUTTON_Y);
  devices.padBack = Button(pad, SDL_CONTROLLER_BUTTON_START) || Button(pad, SDL_CONTROLLER_BUTTON_BACK);
  devices.dpadUp = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
  devices.dpadDown = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  devices.dpadLeft = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  devices.dpadRight = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
}

}  // namespace app
