/*
 * Asks SDL for the per-user folder and copies the path before freeing SDL's buffer.
 */
#include "platform/system/user_data_folder.h"

#include <SDL.h>

namespace engine {

std::string UserDataFolder() {
  char* path = SDL_GetPrefPath("Jetlane", "jetlane");
  if (!path) return {};
  std::string folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace engine
