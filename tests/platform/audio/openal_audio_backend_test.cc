/*
 * Checks that the OpenAL backend keeps working as a silent one when its device cannot be opened:
 * playing, pitch, volume, update and stop all go through it, and one logged error is all that
 * comes of it.
 */
#include "platform/audio/openal_audio_backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace engine {
namespace {

// No machine has this device, so the test never depends on a sound card.
TEST(OpenAlAudioBackendTest, WithoutADeviceItLogsOneErrorAndPlaysSilently) {
  // Lines captured earlier would upset the exact count at the end.
  Log::ClearCaptured();
  auto backend = std::make_unique<OpenAlAudioBackend>("jetlane test: no such device");
  EXPECT_FALSE(backend->hasDevice());
  AudioSystem audio(std::move(backend));
  Scene scene;
  AudioSource& source = scene.CreateObject("sound").AddComponent<AudioSource>();
  const auto clip = std::make_shared<const AudioClip>("click", std::vector<int16_t>(100), 1000);

  source.clip = clip;
  source.Play();
  source.PlayOneShot(clip);
  source.SetPitch(2);
  source.SetVolume(0.5f);
  AudioListener::SetVolume(0.3f);
  audio.Update(1.0f / 60);
  // The clip lasts 0.1 s, or 0.05 s at pitch 2, and only 1/60 s has passed, so the silence is not
  // the clip having run out.
  EXPECT_FALSE(source.isPlaying());
  source.Stop();

  const auto& lines = Log::Captured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Error);
  EXPECT_NE(lines[0].text.find("no sound device"), std::string::npos) << lines[0].text;
}

}  // namespace
}  // namespace engine
