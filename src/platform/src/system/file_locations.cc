/*
 * Picks the folder for the player's data and finds files shipped with the program. An empty string
 * means there is no usable data folder, so callers must check for it before appending a name.
 * Shipped files are tried in a fixed order, and only those that open are returned.
 */
#include "platform/system/file_locations.h"

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr const char* kOrganisation = "Jetlane";
constexpr const char* kApplication = "jetlane";

#if defined(__linux__) && !defined(__ANDROID__)
// The desktop's data home as the XDG rules have it: a value that is not an absolute path is to be
// ignored, as if unset, and so is an empty or relative HOME; SDL would take either as it stands.
std::optional<std::filesystem::path> DataHome() {
  const auto absolute = [](const char* name) -> std::optional<std::filesystem::path> {
    const char* value = SDL_getenv(name);
    if (!value || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
  };
  if (auto dataHome = absolute("XDG_DATA_HOME")) return dataHome;
  if (auto home = absolute("HOME")) return *home / ".local" / "share";
  return std::nullopt;
}

// Creates the missing folders itself and adds the trailing slash that SDL_GetPrefPath also gives,
// so a file name can be appended directly on either branch.
std::string PreferenceFolder() {
  const std::optional<std::filesystem::path> dataHome = DataHome();
  if (!dataHome) return {};
  const std::filesystem::path folder = *dataHome / kOrganisation / kApplication;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return {};
  return folder.string() + "/";
}
#else
std::string PreferenceFolder() {
  char* path = SDL_GetPrefPath(kOrganisation, kApplication);
  if (!path) return {};
  std::string folder(path);
  SDL_free(path);
  return folder;
}
#endif

}  // namespace

std::string UserDataFolder() {
  return PreferenceFolder();
}

// The order is the preference: beside the program, then the relative path as it stands, then the
// system path if one is given. A null base path only drops the first place.
std::vector<std::string> ShippedFileCandidates(std::string_view relativePath, std::string_view systemPath) {
  std::vector<std::string> places;
  if (char* base = SDL_GetBasePath()) {
    places.push_back(std::string(base) + std::string(relativePath));
    SDL_free(base);
  }
  places.emplace_back(relativePath);
  if (!systemPath.empty()) places.emplace_back(systemPath);
  std::vector<std::string> found;
  for (std::string& place : places) {
    // Opening through SDL instead of asking the file system also finds files packed as assets
    // inside an Android application.
    if (SDL_RWops* file = SDL_RWFromFile(place.c_str(), "rb")) {
      SDL_RWclose(file);
      found.push_back(std::move(place));
    }
  }
  return found;
}

std::optional<std::string> FindShippedFile(std::string_view relativePath, std::string_view systemPath) {
  std::vector<std::string> found = ShippedFileCandidates(relativePath, systemPath);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

}  // namespace engine
