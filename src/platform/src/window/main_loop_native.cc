/*
 * Runs passes until one returns false; the event wait leaves what arrives in SDL's queue.
 */
#include <SDL.h>

#include "platform/window/main_loop.h"

namespace engine {

void MainLoop::Run(Pass pass) {
  while (pass()) {
  }
}

void MainLoop::Sleep(uint32_t milliseconds) {
  SDL_Delay(milliseconds);
}

void MainLoop::WaitForEvents(int milliseconds) {
  SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace engine
