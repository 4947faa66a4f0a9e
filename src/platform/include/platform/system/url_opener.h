// Opens web pages (the store, the privacy policy) in the system browser. The game uses the SDL
// opener; tests and the automation driver use the recording one and read what was opened.
#pragma once

#include <string_view>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // A page that cannot be opened is logged and answered false; the game carries on.
  virtual bool Open(std::string_view url) = 0;
};

}  // namespace engine
