#include "app/session/startup.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "assets/application_state.h"
#include "assets/scenes.h"
#include "platform/ads/local_ad_network.h"
#include "platform/audio/openal_audio_backend.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/system/file_locations.h"
#include "platform/system/recording_url_opener.h"
#include "platform/system/sdl_url_opener.h"
#include "services/game_texts.h"
#include "services/settings_keys.h"

namespace app {
namespace {

std::unique_ptr<engine::SettingsStore> OpenSettings(const AppOptions& options) {
  const std::string folder = DataFolder(options);
  if (folder.empty()) {
    engine::Log::Error("No user data folder: progress is kept in memory and lost on exit");
    return engine::SettingsStore::InMemory();
  }
  return engine::SettingsStore::OpenDirectory(folder);
}

engine::RuntimeDevices Devices(const AppOptions& options, Face face,
                               std::unique_ptr<engine::SettingsStore> settings) {
  engine::RuntimeDevices devices;
  devices.settings = settings ? std::move(settings) : OpenSettings(options);
  if (face == Face::Window) {
    devices.audio = std::make_unique<engine::OpenAlAudioBackend>();
    devices.urls = std::make_unique<engine::SdlUrlOpener>();
  } else {
    devices.audio = std::make_unique<engine::RecordingAudioBackend>();
    devices.urls = std::make_unique<engine::RecordingUrlOpener>();
  }
  // Every face serves the game's own adverts until a real network is wired in.
  devices.ads = std::make_unique<engine::LocalAdNetwork>(options.ads);
  return devices;
}

// Any language a device can be set to is accepted, as a device would be; one the game has no texts in
// plays with the texts the scenes are authored in, and the player is told so whatever the verbosity.
void OverrideLanguage(engine::SystemLanguage& language, const std::string& code) {
  language.Override(code);
  if (language.language() != engine::Language::Other) return;
  std::fprintf(stderr,
               "jetlane: warning: the game has no texts in \"%s\" and shows its own English ones; it has "
               "texts in %s\n",
               code.c_str(), engine::SystemLanguage::TranslatedCodes().c_str());
}

// The stand-in adverts speak the player's language like the rest of the game.
void TranslateAdverts(engine::AdNetwork& ads) {
  auto* local = dynamic_cast<engine::LocalAdNetwork*>(&ads);
  if (!local) return;
  using game::GameText;
  local->SetTexts({.advert = std::string(Text(GameText::Advert)),
                   .rewardedAdvert = std::string(Text(GameText::RewardedAdvert)),
                   .watchToEarn = std::string(Text(GameText::WatchToEarn)),
                   .goesOnWhenClosed = std::string(Text(GameText::GameGoesOnAfterAdvert)),
                   .close = std::string(Text(GameText::AdvertClose)),
                   .rewardEarned = std::string(Text(GameText::RewardEarned))});
}

}  // namespace

std::string DataFolder(const AppOptions& options) {
  return options.dataDir.empty() ? engine::UserDataFolder() : options.dataDir;
}

std::unique_ptr<engine::Runtime> CreateRuntime(const AppOptions& options, Face face,
                                               std::unique_ptr<engine::SettingsStore> settings) {
  // Only the player's own saved progress takes what the command line sets in it.
  const bool playersProgress = !settings;
  auto runtime = std::make_unique<engine::Runtime>(Devices(options, face, std::move(settings)));
  // Another runtime's context may be current here; the game's start belongs in this one's.
  const engine::Context::Scope current(runtime->context());
  if (playersProgress && options.ghost) game::Write(game::kGhost, *options.ghost ? 1 : 0);
  game::ResetApplicationState();
  engine::Random::Seed(options.seed.value_or(static_cast<uint64_t>(std::time(nullptr))));
  runtime->settings().SetCoalescedKeys(game::kCoalescedSettingKeys);
  // Headless runs speak English unless told otherwise, so they do not depend on the machine's locale.
  if (!options.lang.empty())
    OverrideLanguage(runtime->language(), options.lang);
  else if (face == Face::Headless)
    runtime->language().Override("en");
  TranslateAdverts(runtime->ads());
  game::RegisterScenes(runtime->scene());
  return runtime;
}

bool LoadFirstScene(engine::Runtime& runtime, const AppOptions& options) {
  const std::string first = options.scene.empty() ? game::StartSceneName() : options.scene;
  if (first.empty()) return true;  // nothing registered yet: an empty scene
  if (!runtime.scene().HasScene(first)) {
    std::fprintf(stderr, "jetlane: there is no scene named \"%s\"\n", first.c_str());
    return false;
  }
  runtime.scene().LoadNow(first);
  return true;
}

}  // namespace app
