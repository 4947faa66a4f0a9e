/*
 * Hands over the recorded addresses and leaves the record empty.
 */
#include "platform/system/recording_url_opener.h"

#include <utility>

namespace engine {

std::vector<std::string> RecordingUrlOpener::TakeUrls() {
  return std::exchange(urls_, {});
}

}  // namespace engine
