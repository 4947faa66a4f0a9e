// The engine assembled: saved settings, sound, input, the UI's pointer routing, the physics world,
// the ad network and the scene with its frame loop. The program's faces (window, headless,
// automation) and the test fixtures each own one.
//
// All of a game's state lives in the runtime's engine::Context: services, clock, random numbers,
// captured log, shared instances, the game's statics. Code reaches the context current on its
// thread, so the rule is: a runtime's context is current wherever its game runs. Frame() and scene
// loads make it current themselves. The first runtime made on a thread takes over what set-up code
// prepared there (seed, log lines, the devices) and stays current until it goes; any other is made
// current by its owner with a Context::Scope around every other call into its game (reading a
// shared instance, seeding, resetting the game's statics). Two runtimes on one thread take turns
// that way; runtimes on different threads never meet.
#pragma once

#include <memory>

#include "platform/ads/ad_network.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_system.h"
#include "platform/core/context.h"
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

// Where the running program's saved progress, sound, opened links and adverts go: real devices in
// the game, memory and recorders in headless runs and tests.
struct RuntimeDevices {
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<UrlOpener> urls;
  // None: the game's own local network, filling every load.
  std::unique_ptr<AdNetwork> ads = nullptr;
};

class Runtime {
 public:
  explicit Runtime(RuntimeDevices devices);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Context& context() { return *context_; }
  Scene& scene() { return scene_; }
  SettingsStore& settings() { return *settings_; }
  AudioSystem& audio() { return audio_; }
  Application& application() { return application_; }
  SystemLanguage& language() { return language_; }
  Input& input() { return input_; }
  UiSystem& ui() { return ui_; }
  PhysicsWorld& physics() { return physics_; }
  AdNetwork& ads() { return *ads_; }

  // One whole frame: input is sampled and routed to the UI (and to a dragged 3D object), the ad
  // network hands over what it queued, then the scene's moments run, then the sound catches up with
  // the real time that passed. While the player cannot act on the game, no scene frame advances: a
  // full-screen advert covers it (as on a phone, where the advert pauses the game's activity, and
  // only the advert runs on), or the program holds it under a panel of its own.
  void Frame(float unscaledDeltaTime);
  void SetSceneHeld(bool held) { sceneHeld_ = held; }
  bool sceneAdvances() const { return !sceneHeld_ && !ads_->showing(); }

 private:
  // Keeps the runtime's context current while its parts are built and while they are torn down,
  // then the one before.
  class Hold {
   public:
    explicit Hold(Context& context) : own_(&context), previous_(Context::SetCurrent(own_)) {}
    // Built: the context before is current again (the first runtime's own stays so).
    void Built() { Context::SetCurrent(previous_); }
    void TearingDown() { previous_ = Context::SetCurrent(own_); }
    // Torn down: a context that is gone is current nowhere.
    ~Hold() { Context::SetCurrent(previous_ == own_ ? nullptr : previous_); }

   private:
    Context* own_;
    Context* previous_;
  };

  void RoutePointerEvents();

  // The context outlives every part, and is current while they are built and torn down.
  std::unique_ptr<Context> context_;
  Hold hold_;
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
  // Its adverts live in the scene and pause the sound, so it comes after the sound, before the scene.
  std::unique_ptr<AdNetwork> ads_;
  Scene scene_;
  bool sceneHeld_ = false;
};

}  // namespace engine
