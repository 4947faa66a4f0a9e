// DejaVu Sans at every pixel size the labels ask for. The font file is looked for next to the program
// (a packaged game, or a phone's app assets) and then where Debian installs it; a file on the way
// that is no font is named in the log and passed over. Without one, labels are not drawn and the game
// plays on.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

namespace engine {

class FontLibrary {
 public:
  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // Null when no font could be opened; that was logged once.
  TTF_Font* Font(int pixelSize);

 private:
  bool FindFile();

  bool initialised_ = false;
  bool failed_ = false;
  std::string path_;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace engine
