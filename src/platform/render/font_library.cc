#include "platform/render/font_library.h"

#include "platform/core/log.h"
#include "platform/system/file_locations.h"

namespace engine {
namespace {

constexpr const char* kFileName = "fonts/DejaVuSans.ttf";
constexpr const char* kSystemPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The size a candidate file is opened at to see whether it is a font at all; kept for the labels.
constexpr int kTrialPixelSize = 32;

}  // namespace

FontLibrary::FontLibrary() {
  initialised_ = TTF_Init() == 0;
  if (!initialised_) {
    Log::Error(std::string("Text cannot be drawn: SDL_ttf does not start: ") + TTF_GetError());
    failed_ = true;
  }
}

FontLibrary::~FontLibrary() {
  // The fonts belong to this map and must be closed while SDL_ttf is still running, hence before
  // TTF_Quit.
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (initialised_) TTF_Quit();
}

TTF_Font* FontLibrary::Font(int pixelSize) {
  // Tested before the cache, so one size that fails to open also ends the sizes already open.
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
  // A damaged, empty or foreign file in an earlier place must not hide a good one further on.
  for (const std::string& candidate : ShippedFileCandidates(kFileName, kSystemPath)) {
    TTF_Font* trial = TTF_OpenFont(candidate.c_str(), kTrialPixelSize);
    if (!trial) {
      Log::Error("Text: the font " + candidate + " cannot be used (" + TTF_GetError() +
                 "); trying the next place");
      continue;
    }
    fonts_.emplace(kTrialPixelSize, trial);
    path_ = candidate;
    return true;
  }
  Log::Error(std::string("Text cannot be drawn: no usable ") + kFileName + " next to the program or at " +
             kSystemPath + " (install fonts-dejavu-core)");
  failed_ = true;
  return false;
}

}  // namespace engine
