#include "platform/runtime/runtime.h"

#include "platform/core/time.h"

namespace engine {

Runtime::Runtime(std::unique_ptr<SettingsStore> settings) : settings_(std::move(settings)) {
  scene_.AddEndOfFrameHook([this](bool sceneLoaded) {
    // A scene change is a natural moment to make coalesced player settings durable.
    if (sceneLoaded)
      settings_->Flush();
    else
      settings_->CommitFrame(Time::realtimeSinceStartup());
  });
}

Runtime::~Runtime() {
  // Members are destroyed after this body, the scene first, so settings written during its
  // teardown are left to the store's own destructor.
  settings_->Flush();
}

void Runtime::Frame(float unscaledDeltaTime) {
  scene_.Frame(unscaledDeltaTime);
}

}  // namespace engine
