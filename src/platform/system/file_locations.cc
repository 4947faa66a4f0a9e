/*
 * Gets the per-user folder from SDL, and finds shipped files by trying candidate paths in order
 * until one opens.
 */
#include "platform/system/file_locations.h"

#include <SDL.h>

#include <vector>

namespace engine {

std::string UserDataFolder() {
  char* path = SDL_GetPrefPath("Jetlane", "jetlane");
  if (!path) return {};
  std::string folder(path);
  SDL_free(path);
  return folder;
}

std::optional<std::string> FindShippedFile(std::string_view relativePath, std::string_view systemPath) {
  std::vector<std::string> candidates;
  if (char* base = SDL_GetBasePath()) {
    // SDL ends the base path with a separator, so plain joining is enough.
    candidates.push_back(std::string(base) + std::string(relativePath));
    SDL_free(base);
  }
  candidates.emplace_back(relativePath);
  if (!systemPath.empty()) candidates.emplace_back(systemPath);
  for (const std::string& candidate : candidates) {
    // Opening is the existence test, because a package asset has no ordinary file path to check;
    // the handle is closed at once and the caller reopens by name.
    if (SDL_RWops* file = SDL_RWFromFile(candidate.c_str(), "rb")) {
      SDL_RWclose(file);
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace engine
