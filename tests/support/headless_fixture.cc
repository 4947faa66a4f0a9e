/*
 * Builds a headless engine runtime from recording and in-memory devices and drives it frame by
 * frame. The shorter constructors fill in default ads or settings and hand over to the last one,
 * which clears process-wide state before it creates the runtime. Tests then step frames, tap
 * widgets by path, and read back cues and label text.
 */
#include "support/headless_fixture.h"

#include <cmath>

#include "assets/application_state.h"
#include "platform/ads/scripted_ad_network.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/system/recording_url_opener.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "services/settings_keys.h"

namespace testing_support {

HeadlessTest::HeadlessTest() : HeadlessTest(std::make_unique<engine::ScriptedAdNetwork>()) {}

HeadlessTest::HeadlessTest(std::unique_ptr<engine::AdNetwork> ads)
    : HeadlessTest(engine::SettingsStore::InMemory(), std::move(ads)) {}

HeadlessTest::HeadlessTest(std::unique_ptr<engine::SettingsStore> settings)
    : HeadlessTest(std::move(settings), std::make_unique<engine::ScriptedAdNetwork>()) {}

HeadlessTest::HeadlessTest(std::unique_ptr<engine::SettingsStore> settings,
                           std::unique_ptr<engine::AdNetwork> ads) {
  // Static state outlives a fixture, so it is cleared before the runtime exists, or one test's
  // leftovers would reach the next. The fixed seed makes random draws repeat.
  game::ResetApplicationState();
  engine::Random::Seed(1);
  engine::Log::ClearCaptured();
  runtime_ = std::make_unique<engine::Runtime>(
      engine::RuntimeDevices{std::move(settings), std::make_unique<engine::RecordingAudioBackend>(),
                             std::make_unique<engine::RecordingUrlOpener>(), std::move(ads)});
  runtime_->language().Override("en");
  runtime_->settings().SetCoalescedKeys(game::kCoalescedSettingKeys);
}

HeadlessTest::~HeadlessTest() = default;

void HeadlessTest::Step(int frames, float frameTime) {
  for (int i = 0; i < frames; ++i) runtime_->Frame(frameTime);
}

void HeadlessTest::StepSeconds(float seconds, float frameTime) {
  // The small allowance absorbs float error before rounding up: half a second at 1/60 should be 30
  // frames, and a quotient of 30.00001 must not make it 31.
  Step(static_cast<int>(std::ceil(seconds / frameTime - 1e-4f)), frameTime);
}

engine::RecordingAudioBackend& HeadlessTest::sound() {
  return dynamic_cast<engine::RecordingAudioBackend&>(runtime_->audio().backend());
}

void HeadlessTest::Tap(std::string_view path) {
  engine::GameObject* object = scene().FindPath(path);
  // A failed assertion leaves Tap only; the calling test carries on with the failure recorded.
  ASSERT_NE(object, nullptr) << path;
  const auto center = engine::UiSystem::CenterOf(*object);
  ASSERT_TRUE(center.has_value()) << path;
  runtime_->ui().PointerDown(-7, *center);
  runtime_->ui().PointerUp(-7, *center);
}

std::vector<std::string> HeadlessTest::TakeCues() {
  std::vector<std::string> cues;
  // This drains events of the other kinds as well, so a test that needs those must take them from
  // sound() first.
  for (const auto& event : sound().TakeEvents())
    if (event.kind == engine::RecordingAudioBackend::Event::Kind::OneShot) cues.push_back(event.clip);
  return cues;
}

std::string HeadlessTest::LabelText(std::string_view path) {
  const engine::GameObject* object = scene().FindPath(path);
  EXPECT_NE(object, nullptr) << path;
  const engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
  // A missing object has already failed above, so this reports only an object that lacks the
  // component.
  if (object && !label) ADD_FAILURE() << path << " holds no label";
  return label ? label->text() : "";
}

}  // namespace testing_support
