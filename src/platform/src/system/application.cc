/*
 * Keeps the URL opener it is given, asserting on the member because the parameter has already been
 * moved from.
 */
#include "platform/system/application.h"

#include <cassert>
#include <utility>

namespace engine {

Application::Application(std::unique_ptr<UrlOpener> urlOpener) : urlOpener_(std::move(urlOpener)) {
  assert(urlOpener_ && "give the application a URL opener: SdlUrlOpener, or RecordingUrlOpener headless");
}

}  // namespace engine
