// A headless engine for tests: in-memory settings, captured log, fresh game statics, fixed frame time.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/recording_audio_backend.h"
#include "platform/runtime/runtime.h"

namespace testing_support {

class HeadlessTest : public ::testing::Test {
 protected:
  static constexpr float kFrameTime = 1.0f / 60;

  // Adverts come from the scripted network and settings live in memory unless a test brings its own.
  HeadlessTest();
  explicit HeadlessTest(std::unique_ptr<engine::AdNetwork> ads);
  explicit HeadlessTest(std::unique_ptr<engine::SettingsStore> settings);
  HeadlessTest(std::unique_ptr<engine::SettingsStore> settings, std::unique_ptr<engine::AdNetwork> ads);
  ~HeadlessTest() override;

  engine::Runtime& runtime() { return *runtime_; }
  engine::Scene& scene() { return runtime_->scene(); }
  engine::SettingsStore& settings() { return runtime_->settings(); }
  engine::RecordingAudioBackend& sound();
  void Step(int frames = 1, float frameTime = kFrameTime);
  // Steps whole frames until the given game time has passed.
  void StepSeconds(float seconds, float frameTime = kFrameTime);
  // Presses and releases a widget of the scene by its path, as a finger's tap between frames.
  void Tap(std::string_view path);
  // The text of the label at a path of the scene; empty, and a failure, where there is none.
  std::string LabelText(std::string_view path);
  // Cue names played on any source since the last call.
  std::vector<std::string> TakeCues();

 private:
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
