/*
 * Checks what an audio source asks of the backend and how long its voices last, without a sound
 * device: a recording backend notes the events, and the tests supply the frame time. Calls on the
 * source reach the recorder through the audio system, and Update moves the voices on by the frame
 * time multiplied by the pitch until they run out. The tests then compare the event list, the
 * voice count and isPlaying.
 */
#include "platform/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/scene.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Kind = RecordingAudioBackend::Event::Kind;

constexpr float kFrame = 1.0f / 60;
constexpr int kSampleRate = 1000;

// A silent clip, since only its length matters here: at 1000 samples a second, 0.5 s gives 500
// samples.
std::shared_ptr<const AudioClip> Clip(std::string name, double seconds) {
  return std::make_shared<const AudioClip>(
      std::move(name), std::vector<int16_t>(static_cast<size_t>(seconds * kSampleRate)), kSampleRate);
}

// The recorder's events as "kind:clip", which reads well in a failure.
std::vector<std::string> Describe(const std::vector<RecordingAudioBackend::Event>& events) {
  std::vector<std::string> described;
  for (const auto& event : events) {
    const char* kind = event.kind == Kind::OneShot ? "oneshot" : event.kind == Kind::Play ? "play" : "stop";
    // A stop event without a clip name is written without the colon.
    described.push_back(kind + (event.clip.empty() ? "" : ":" + event.clip));
  }
  return described;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    auto backend = std::make_unique<RecordingAudioBackend>();
    // The audio system takes over the backend below, so this raw pointer is valid only while
    // `audio` lives.
    recorder = backend.get();
    audio = std::make_unique<AudioSystem>(std::move(backend));
    source = &scene.CreateObject("sound").AddComponent<AudioSource>();
  }

  // Frames until the source falls silent, up to a limit.
  int FramesUntilSilent(int limit = 1000) {
    // The count includes the frame in which the source goes silent; -1 means that it was still
    // playing at the limit.
    for (int frame = 1; frame <= limit; ++frame) {
      audio->Update(kFrame);
      if (!source->isPlaying()) return frame;
    }
    return -1;
  }

  RecordingAudioBackend* recorder = nullptr;
  // Declared before the scene: sources stop their voices through it when the scene goes.
  std::unique_ptr<AudioSystem> audio;
  Scene scene;
  AudioSource* source = nullptr;
  std::shared_ptr<const AudioClip> click = Clip("click", 0.1);
  std::shared_ptr<const AudioClip> gold = Clip("gold", 0.5);
  std::shared_ptr<const AudioClip> engineLoop = Clip("engine", 0.2);
};

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsAfterItsOwnClip) {
  source->PlayOneShot(click);
  source->PlayOneShot(gold);
  EXPECT_EQ(recorder->VoiceCount(source->id()), 2);

  // Twelve frames are 0.2 s: past the 0.1 s click, but short of the 0.5 s coin sound, which takes
  // 30 frames in all.
  for (int frame = 0; frame < 12; ++frame) audio->Update(kFrame);
  EXPECT_EQ(recorder->VoiceCount(source->id()), 1) << "the click is over, the coin still sounds";
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(FramesUntilSilent(), 30 - 12);
  EXPECT_THAT(Describe(recorder->TakeEvents()), ElementsAre("oneshot:click", "oneshot:gold"));
}

TEST_F(AudioSourceTest, StopCutsEveryVoiceIncludingOneStartedInTheSameFrame) {
  source->clip = engineLoop;
  source->loop = true;
  source->Play();
  audio->Update(kFrame);
  source->PlayOneShot(click);
  source->PlayOneShot(gold);
  source->Stop();

  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(recorder->VoiceCount(source->id()), 0);
  // One stop event covers the three voices.
  EXPECT_THAT(Describe(recorder->TakeEvents()),
              ElementsAre("play:engine", "oneshot:click", "oneshot:gold", "stop"));
}

TEST_F(AudioSourceTest, PlayRestartsTheOwnClipAndLoopsUntilStoppedWhileOneShotsCarryOn) {
  source->clip = engineLoop;
  source->loop = true;
  source->Play();
  source->PlayOneShot(click);
  source->Play();
  EXPECT_EQ(recorder->VoiceCount(source->id()), 2) << "the second Play replaces the first";

  // Ten seconds is far beyond both clips: the 0.1 s click is long over, while the 0.2 s engine
  // clip keeps going round.
  for (int frame = 0; frame < 600; ++frame) audio->Update(kFrame);
  EXPECT_EQ(recorder->VoiceCount(source->id()), 1) << "only the looping clip is left";
  EXPECT_THAT(Describe(recorder->TakeEvents()), ElementsAre("play:engine", "oneshot:click", "play:engine"));
}

struct VoiceCase {
  double clipSeconds;
  float pitch;
  float frameTime;
  int framesUntilSilent;
};

class VoiceLengthTest : public AudioSourceTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(VoiceLengthTest, AVoiceLastsItsClipsLengthOverThePitch) {
  const VoiceCase& c = GetParam();
  source->SetPitch(c.pitch);
  source->PlayOneShot(Clip("cue", c.clipSeconds));
  int frames = 0;
  // The cap turns a voice that does not end into a wrong count instead of a hang.
  while (source->isPlaying() && frames < 1000) {
    audio->Update(c.frameTime);
    ++frames;
  }
  EXPECT_EQ(frames, c.framesUntilSilent);
}

// A quarter of a second is 15 frames at pitch 1. At pitch 2 it needs 7.5, so the voice ends in the
// eighth, and at 0.5 it takes 30. A clip with no samples still plays until the first update.
INSTANTIATE_TEST_SUITE_P(Pitches, VoiceLengthTest,
                         ::testing::Values(VoiceCase{0.25, 1, kFrame, 15}, VoiceCase{0.25, 2, kFrame, 8},
                                           VoiceCase{0.25, 0.5f, kFrame, 30},
                                           // 0.02f is a shade under 0.02: five frames still make 0.1 s.
                                           VoiceCase{0.1, 1, 0.02f, 5}, VoiceCase{0, 1, kFrame, 1}));

TEST_F(AudioSourceTest, PitchChangesReachVoicesAlreadyPlayingAndZeroHoldsThem) {
  source->PlayOneShot(gold);  // 30 frames at pitch 1
  for (int frame = 0; frame < 10; ++frame) audio->Update(kFrame);

  source->SetPitch(0);
  for (int frame = 0; frame < 600; ++frame) audio->Update(kFrame);
  EXPECT_TRUE(source->isPlaying()) << "a paused game's engine sound waits where it was";

  source->SetPitch(2);
  // Ten of the 30 frames were used before the hold, which used none. The remaining 20 pass in 10
  // at double pitch.
  EXPECT_EQ(FramesUntilSilent(), 10);
}

TEST_F(AudioSourceTest, NegativeOrNanPitchHoldsTheVoice) {
  for (const float pitch : {-1.0f, std::nanf("")}) {
    source->SetPitch(pitch);
    EXPECT_EQ(source->pitch(), 0) << pitch;
  }
}

TEST_F(AudioSourceTest, OneShotsPlayAtTheSourceVolumeTimesTheirScale) {
  source->SetVolume(0.5f);
  source->PlayOneShot(click, 0.5f);
  source->PlayOneShot(click);
  const auto events = recorder->TakeEvents();
  ASSERT_EQ(events.size(), 2u);
  // The source's 0.5 times the scale of 0.5; the second call gives no scale and plays at the full
  // source volume.
  EXPECT_FLOAT_EQ(events[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(events[1].volume, 0.5f);
}

TEST_F(AudioSourceTest, MasterVolumeReachesTheBackendClampedAndNanIsSilence) {
  // The volume is static and not part of the fixture, so the test needs it to stand at 1 at this
  // point.
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_EQ(recorder->masterGain(), 1);
  struct Case {
    float set;
    float heard;
  };
  for (const Case c : {Case{0.4f, 0.4f}, Case{-1, 0}, Case{3, 1}, Case{std::nanf(""), 0}, Case{0, 0}}) {
    AudioListener::SetVolume(c.set);
    EXPECT_EQ(AudioListener::volume(), c.heard) << c.set;
    EXPECT_EQ(recorder->masterGain(), c.heard) << c.set;
  }
}

TEST_F(AudioSourceTest, DeactivationSilencesTheSourceAndAnInactiveSourcePlaysNothing) {
  source->PlayOneShot(gold);
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());

  source->PlayOneShot(click);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_THAT(Describe(recorder->TakeEvents()), ElementsAre("oneshot:gold", "stop"));
}

TEST_F(AudioSourceTest, DestroyingTheSourceStopsItsVoices) {
  source->clip = engineLoop;
  source->loop = true;
  source->Play();
  // Taken now, because the source is gone after the frame below.
  const AudioSourceId id = source->id();
  scene.Destroy(source->gameObject());
  scene.Frame(kFrame);
  EXPECT_EQ(recorder->VoiceCount(id), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipEachTimeTheSourceBecomesActive) {
  GameObject& craft = scene.CreateObject("craft");
  // Made inactive before the component is added, so that the clip, loop and playOnAwake are set by
  // the time the first activation reads them.
  craft.SetActive(false);
  AudioSource& engineSound = craft.AddComponent<AudioSource>();
  engineSound.clip = engineLoop;
  engineSound.loop = true;
  engineSound.playOnAwake = true;

  craft.SetActive(true);
  EXPECT_TRUE(engineSound.isPlaying());
  craft.SetActive(false);
  craft.SetActive(true);
  EXPECT_THAT(Describe(recorder->TakeEvents()), ElementsAre("play:engine", "stop", "play:engine"));
}

}  // namespace
}  // namespace engine
