// Where voices play: a sound device, or a recorder for headless runs and tests. Audio sources reach
// it through the audio system and name themselves by id, never by pointer, so a voice still
// sounding can never point at a destroyed component.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"

namespace engine {

using AudioSourceId = uint64_t;

enum class VoiceKind : uint8_t {
  // Overlaps whatever the source is playing.
  OneShot,
  // The source's own clip; starting it again replaces the earlier one.
  Clip,
};

struct VoiceStart {
  AudioSourceId source = 0;
  std::shared_ptr<const AudioClip> clip;
  VoiceKind kind = VoiceKind::OneShot;
  bool loop = false;
  // The source's volume and pitch at the start; later changes come through SetSource*.
  float volume = 1;
  float pitch = 1;
  // A one-shot's own share of the source's volume.
  float volumeScale = 1;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void StartVoice(const VoiceStart& voice) = 0;
  // Every voice of the source, one-shots included.
  virtual void StopSource(AudioSourceId source) = 0;
  virtual void SetSourceVolume(AudioSourceId source, float volume) = 0;
  // 0 holds the source's voices silent where they are.
  virtual void SetSourcePitch(AudioSourceId source, float pitch) = 0;
  virtual bool IsPlaying(AudioSourceId source) const = 0;
  virtual void SetMasterGain(float gain) = 0;
  // Paused, every voice holds where it is and new ones wait; the time that passes does not count.
  virtual void SetPaused(bool paused) = 0;
  // Once a frame, with the real time that passed, so finished voices end.
  virtual void Update(float unscaledDeltaTime) = 0;
};

}  // namespace engine
