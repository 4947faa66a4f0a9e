/*
 * Runs the game without a window, one fixed step at a time. The constructor resets the state
 * shared across games before it builds a runtime, and loads no scene. Single frames, batches and
 * the first frame after a load all go through the one frame driver.
 */
#include "support/headless_game.h"

#include <cassert>

#include "assets/application_state.h"
#include "assets/scenes.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/system/recording_url_opener.h"
#include "platform/ui/slider.h"
#include "services/settings_keys.h"

namespace bench {

HeadlessGame::HeadlessGame() {
  game::ResetApplicationState();
  // Seeded for each game, so a second one in the same process starts from the same random
  // sequence.
  engine::Random::Seed(1);
  // The game's diagnostic lines would flood the terminal; they are still captured.
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeDevices{
      engine::SettingsStore::InMemory(), std::make_unique<engine::RecordingAudioBackend>(),
      std::make_unique<engine::RecordingUrlOpener>()});
  runtime_->language().Override("en");
  runtime_->settings().SetCoalescedKeys(game::kCoalescedSettingKeys);
  game::RegisterScenes(runtime_->scene());
  game::Write(game::kMod.key, 2);
  frames_.emplace(*runtime_);
}

void HeadlessGame::Frame() {
  // The null stands where an autopilot would go.
  frames_->Step(kFrameTime, nullptr);
}

void HeadlessGame::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void HeadlessGame::LoadAndRunFirstFrame(std::string_view scene) {
  runtime_->scene().LoadNow(scene);
  Frame();
}

void HeadlessGame::SetThrottle(float value) {
  // Looked up on each call in the current scene, so the race must be loaded first.
  engine::GameObject* slider = runtime_->scene().FindPath("controlCanvas/throttleSlider");
  assert(slider && "the race scene has a throttle slider");
  slider->GetComponent<engine::Slider>()->SetValueAsDrag(value);
}

}  // namespace bench
