#include "platform/render/font_library.h"

#include <SDL.h>

#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "DejaVuSans.ttf";
constexpr const char* kSystemPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::vector<std::string> Candidates() {
  std::vector<std::string> paths;
  if (char* base = SDL_GetBasePath()) {
    paths.push_back(std::string(base) + "fonts/" + kFileName);
    SDL_free(base);
  }
  paths.push_back(std::string("fonts/") + kFileName);  // a phone's app assets
  paths.push_back(kSystemPath);
  return paths;
}

}  // namespace

FontLibrary::FontLibrary() {
  initialised_ = TTF_Init() == 0;
  if (!initialised_) {
    Log::Error(std::string("Text cannot be drawn: SDL_ttf does not start: ") + TTF_GetError());
    failed_ = true;
  }
}

FontLibrary::~FontLibrary() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (initialised_) TTF_Quit();
}

TTF_Font* FontLibrary::Font(int pixelSize) {
  if (failed_ || (path_.empty() && !FindFile())) return nullptr;
  auto found = fonts_.find(pixelSize);
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
  if (!font) {
    Log::Error("Text cannot be drawn at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    failed_ = true;
    return nullptr;
  }
  fonts_.emplace(pixelSize, font);
  return font;
}

bool FontLibrary::FindFile() {
  for (const std::string& candidate : Candidates()) {
    if (SDL_RWops* file = SDL_RWFromFile(candidate.c_str(), "rb")) {
      SDL_RWclose(file);
      path_ = candidate;
      return true;
    }
  }
  Log::Error(std::string("Text cannot be drawn: no ") + kFileName + " next to the program or at " +
             kSystemPath + " (install fonts-dejavu-core)");
  failed_ = true;
  return false;
}

}  // namespace engine
