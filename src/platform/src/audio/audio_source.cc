#include "platform/audio/audio_source.h"

#include <cassert>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/core/context.h"

namespace engine {
namespace {

AudioBackend& Backend() {
  return AudioSystem::Get().backend();
}

// Ids count from 1 in each context, so a recorded run names its sources as a fresh program would.
struct NextSourceId {
  AudioSourceId value = 1;
};

}  // namespace

AudioSource::AudioSource() : id_(Context::Current().Get<NextSourceId>().value++) {}

AudioSource::~AudioSource() {
  // With no audio system left nothing can still be playing.
  if (AudioSystem::Exists() && isPlaying()) Backend().StopSource(id_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::fmin(std::fmax(volume, 0.0f), 1.0f);
  Backend().SetSourceVolume(id_, volume_);
}

void AudioSource::SetPitch(float pitch) {
  // fmax also turns a NaN (a speed divided by a zero top speed) into a held voice.
  pitch_ = std::fmax(pitch, 0.0f);
  Backend().SetSourcePitch(id_, pitch_);
}

void AudioSource::Play() {
  assert(clip && "set the audio source's clip before Play(), or play a cue with PlayOneShot(clip)");
  Start(clip, VoiceKind::Clip, loop, 1);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  assert(oneShot && "PlayOneShot needs a clip: set the cue's clip in the scene");
  Start(oneShot, VoiceKind::OneShot, false, std::fmax(volumeScale, 0.0f));
}

void AudioSource::Stop() {
  Backend().StopSource(id_);
}

bool AudioSource::isPlaying() const {
  return Backend().IsPlaying(id_);
}

void AudioSource::OnActivated() {
  if (playOnAwake) Play();
}

void AudioSource::OnDeactivated() {
  if (isPlaying()) Stop();
}

void AudioSource::Start(const std::shared_ptr<const AudioClip>& played, VoiceKind kind, bool loops,
                        float volumeScale) {
  if (!isActiveAndEnabled()) return;
  Backend().StartVoice({.source = id_,
                        .clip = played,
                        .kind = kind,
                        .loop = loops,
                        .volume = volume_,
                        .pitch = pitch_,
                        .volumeScale = volumeScale});
}

}  // namespace engine
