// The engine assembled: saved settings, sound, input, the UI's pointer routing, the physics world
// and the scene with its frame loop. The program's faces (window, headless, automation) and the test
// fixtures each own one.
#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_system.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/pointer_drag.h"
#include "platform/settings/settings_store.h"
#include "platform/system/application.h"
#include "platform/system/system_language.h"
#include "platform/system/url_opener.h"
#include "platform/ui/ui_system.h"

namespace engine {

// Where the running program's saved progress, sound and opened links go: real devices in the game,
// memory and recorders in headless runs and tests.
struct RuntimeDevices {
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<UrlOpener> urls;
};

class Runtime {
 public:
  explicit Runtime(RuntimeDevices devices);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Scene& scene() { return scene_; }
  SettingsStore& settings() { return *settings_; }
  AudioSystem& audio() { return audio_; }
  Application& application() { return application_; }
  SystemLanguage& language() { return language_; }
  Input& input() { return input_; }
  UiSystem& ui() { return ui_; }
  PhysicsWorld& physics() { return physics_; }

  // One whole frame: input is sampled and routed to the UI (and to a dragged 3D object), then the
  // scene's moments run, then the sound catches up with the real time that passed.
  void Frame(float unscaledDeltaTime);

 private:
  void RoutePointerEvents();

  // Declared in the order they may be used while the others are built; the scene is last, so its
  // components go first and unregister from services that still exist.
  std::unique_ptr<SettingsStore> settings_;
  AudioSystem audio_;
  Application application_;
  SystemLanguage language_;
  Input input_;
  UiSystem ui_;
  PhysicsWorld physics_;
  PointerDrag pointerDrag_;
  Scene scene_;
};

}  // namespace engine
