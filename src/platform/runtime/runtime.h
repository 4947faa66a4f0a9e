// The engine assembled: the scene and its frame loop with saved settings committed at the end of
// every frame. The program's faces (window, headless, automation) and the test fixtures each own one.
#pragma once

#include <memory>

#include "platform/core/scene.h"
#include "platform/settings/settings_store.h"

namespace engine {

class Runtime {
 public:
  explicit Runtime(std::unique_ptr<SettingsStore> settings);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Scene& scene() { return scene_; }
  SettingsStore& settings() { return *settings_; }

  // One whole frame: input, then the scene's moments, then the end-of-frame work.
  void Frame(float unscaledDeltaTime);

 private:
  // Declared first, destroyed last: components never outlive the store they write to.
  std::unique_ptr<SettingsStore> settings_;
  Scene scene_;
};

}  // namespace engine
