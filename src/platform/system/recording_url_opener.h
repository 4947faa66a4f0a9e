// The page opener of headless runs and tests: opens nothing and keeps every address in order, so a
// test or the automation driver can check which store page a button led to.
#pragma once

#include <string>
#include <vector>

#include "platform/system/url_opener.h"

namespace engine {

class RecordingUrlOpener : public UrlOpener {
 public:
  void Open(std::string_view url) override { urls_.emplace_back(url); }

  // Addresses opened since the last take, oldest first.
  std::vector<std::string> TakeUrls();
  const std::vector<std::string>& urls() const { return urls_; }

 private:
  std::vector<std::string> urls_;
};

}  // namespace engine
