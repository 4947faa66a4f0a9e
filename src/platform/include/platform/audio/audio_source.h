// A component that plays sounds from its object: its own clip (the craft's engine loop) or one-shot
// cues that overlap one another (the shared sound object's clicks and pickups). Stop() cuts every
// voice it started; deactivating or destroying it does too.
#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  // The clip Play() plays, and whether it loops; read when Play() starts it.
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  // Plays the clip each time the source becomes active, as a looping engine sound needs.
  bool playOnAwake = false;

  AudioSource();
  ~AudioSource() override;

  // The id the audio backend and its record know this source by.
  AudioSourceId id() const { return id_; }

  float volume() const { return volume_; }
  // Clamped to [0, 1]; applies to the voices already playing too.
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  // 1 plays clips as recorded; 0 holds them silent where they are, as a paused game's engine sound.
  // Negative pitches and NaN read as 0.
  void SetPitch(float pitch);

  // An inactive source plays nothing, as deactivation would silence it at once anyway.
  void Play();
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1);
  void Stop();
  bool isPlaying() const;

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  void Start(const std::shared_ptr<const AudioClip>& played, VoiceKind kind, bool loops, float volumeScale);

  AudioSourceId id_;
  float volume_ = 1;
  float pitch_ = 1;
};

}  // namespace engine
