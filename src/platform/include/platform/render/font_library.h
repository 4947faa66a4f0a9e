// The fonts labels are drawn in, at every pixel size they ask for: DejaVu Sans for the body of the
// game's texts and Bebas Neue for titles. A font file is looked for next to the program (a packaged
// game, or a phone's app assets) and then where Debian installs it; a file on the way that is no font
// is named in the log and passed over. Without the title font, titles are drawn in the body font;
// without the body font, labels are not drawn and the game plays on.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "platform/ui/label.h"

namespace engine {

class FontLibrary {
 public:
  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // Null when no font could be opened; that was logged once.
  TTF_Font* Font(int pixelSize, Label::Face face = Label::Face::Body);

 private:
  struct File {
    std::string path;
    bool failed = false;
  };
  // The face's file, or the body's where the face has none; null when neither opens.
  const File* FileFor(Label::Face face);
  bool FindFile(Label::Face face);

  bool initialised_ = false;
  std::array<File, 2> files_;
  std::map<std::pair<Label::Face, int>, TTF_Font*> fonts_;
};

}  // namespace engine
