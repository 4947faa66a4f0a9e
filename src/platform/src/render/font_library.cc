#include "platform/render/font_library.h"

#include "platform/core/log.h"
#include "platform/system/file_locations.h"

namespace engine {
namespace {

struct FaceFile {
  const char* fileName;
  const char* systemPath;
  const char* package;
};
// In the order of Label::Face.
constexpr std::array<FaceFile, 2> kFaceFiles = {{
    {"fonts/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
    {"fonts/BebasNeue-Bold.otf", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf",
     "fonts-bebas-neue"},
}};
// The size a candidate file is opened at to see whether it is a font at all; kept for the labels.
constexpr int kTrialPixelSize = 32;

size_t Index(Label::Face face) {
  return static_cast<size_t>(face);
}

}  // namespace

FontLibrary::FontLibrary() {
  initialised_ = TTF_Init() == 0;
  if (!initialised_) {
    Log::Error(std::string("Text cannot be drawn: SDL_ttf does not start: ") + TTF_GetError());
    for (File& file : files_) file.failed = true;
  }
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (initialised_) TTF_Quit();
}

TTF_Font* FontLibrary::Font(int pixelSize, Label::Face face) {
  const File* file = FileFor(face);
  if (!file) return nullptr;
  // A face drawn in the body's file shares the body's fonts.
  if (file == &files_[Index(Label::Face::Body)]) face = Label::Face::Body;
  auto found = fonts_.find({face, pixelSize});
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(file->path.c_str(), pixelSize);
  if (!font) {
    Log::Error("Text cannot be drawn at " + std::to_string(pixelSize) + " px from " + file->path + ": " +
               TTF_GetError());
    files_[Index(face)].failed = true;
    return nullptr;
  }
  fonts_.emplace(std::pair{face, pixelSize}, font);
  return font;
}

const FontLibrary::File* FontLibrary::FileFor(Label::Face face) {
  File& file = files_[Index(face)];
  if (!file.failed && (!file.path.empty() || FindFile(face))) return &file;
  if (face == Label::Face::Body) return nullptr;
  return FileFor(Label::Face::Body);
}

bool FontLibrary::FindFile(Label::Face face) {
  const FaceFile& wanted = kFaceFiles[Index(face)];
  File& file = files_[Index(face)];
  // A damaged, empty or foreign file in an earlier place must not hide a good one further on.
  for (const std::string& candidate : ShippedFileCandidates(wanted.fileName, wanted.systemPath)) {
    TTF_Font* trial = TTF_OpenFont(candidate.c_str(), kTrialPixelSize);
    if (!trial) {
      Log::Error("Text: the font " + candidate + " cannot be used (" + TTF_GetError() +
                 "); trying the next place");
      continue;
    }
    fonts_.emplace(std::pair{face, kTrialPixelSize}, trial);
    file.path = candidate;
    return true;
  }
  Log::Error(
      std::string(face == Label::Face::Body ? "Text cannot be drawn" : "Titles are drawn in the body font") +
      ": no usable " + wanted.fileName + " next to the program or at " + wanted.systemPath + " (install " +
      wanted.package + ")");
  file.failed = true;
  return false;
}

}  // namespace engine
