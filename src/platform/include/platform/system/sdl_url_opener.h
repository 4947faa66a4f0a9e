// Opens pages through SDL, which hands them to the platform's browser (an intent on a phone) without
// a shell, so no address can run a command. On a Linux desktop SDL starts xdg-open and reports success
// whatever happens next, so the opener is looked for first and its absence said plainly.
#pragma once

#include "platform/system/url_opener.h"

namespace engine {

class SdlUrlOpener : public UrlOpener {
 public:
  bool Open(std::string_view url) override;
};

}  // namespace engine
