// Opens pages through SDL, which hands them to the platform's browser (an intent on a phone) without
// a shell, so no address can run a command.
#pragma once

#include "platform/system/url_opener.h"

namespace engine {

class SdlUrlOpener : public UrlOpener {
 public:
  void Open(std::string_view url) override;
};

}  // namespace engine
