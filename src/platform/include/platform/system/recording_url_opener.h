// The page opener of headless runs and tests: opens nothing and keeps every address in order, so a
// test or the automation driver can check which store page a button led to.
#pragma once

#include <string>
#include <vector>

#include "platform/system/url_opener.h"

namespace engine {

class RecordingUrlOpener : public UrlOpener {
 public:
  // Every address is kept; it answers as if opened unless told to play a desktop without a browser.
  bool Open(std::string_view url) override {
    urls_.emplace_back(url);
    return !failing;
  }
  bool failing = false;

  // Addresses opened since the last take, oldest first.
  std::vector<std::string> TakeUrls();
  const std::vector<std::string>& urls() const { return urls_; }

 private:
  std::vector<std::string> urls_;
};

}  // namespace engine
