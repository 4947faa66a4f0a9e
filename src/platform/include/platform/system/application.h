// The application's own life: opening web pages in the system browser, and quitting. The quit
// dialog's yes button asks to quit; the loop that runs the frames reads the request after each
// frame and ends there.
#pragma once

#include <memory>
#include <string_view>

#include "platform/core/service.h"
#include "platform/system/url_opener.h"

namespace engine {

class Application : public Service<Application> {
 public:
  explicit Application(std::unique_ptr<UrlOpener> urlOpener);

  void OpenUrl(std::string_view url) {
    if (!urlOpener_->Open(url)) ++failedLinks_;
  }
  // Links that could not be handed to a browser, for a screen that tells the player so.
  int failedLinks() const { return failedLinks_; }
  UrlOpener& urlOpener() { return *urlOpener_; }

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  std::unique_ptr<UrlOpener> urlOpener_;
  bool quitRequested_ = false;
  int failedLinks_ = 0;
};

}  // namespace engine
