// The sound backend of headless runs and tests: plays nothing, but writes down every one-shot, play
// and stop in order, and times each voice by its clip's length and the source's pitch, so
// isPlaying reads as it would with a device.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
 public:
  struct Event {
    enum class Kind : uint8_t { OneShot, Play, Stop };
    Kind kind;
    AudioSourceId source;
    // Empty for a stop.
    std::string clip;
    // The source's volume times the one-shot's scale, before the master gain.
    float volume;
  };

  // Events since the last take, oldest first; a run that never takes them keeps the latest few thousand.
  std::vector<Event> TakeEvents();
  const std::vector<Event>& events() const { return events_; }
  float masterGain() const { return masterGain_; }
  bool paused() const { return paused_; }
  int VoiceCount(AudioSourceId source) const;

  void StartVoice(const VoiceStart& voice) override;
  void StopSource(AudioSourceId source) override;
  void SetSourceVolume(AudioSourceId source, float volume) override;
  void SetSourcePitch(AudioSourceId source, float pitch) override;
  bool IsPlaying(AudioSourceId source) const override { return VoiceCount(source) > 0; }
  void SetMasterGain(float gain) override { masterGain_ = gain; }
  void SetPaused(bool paused) override { paused_ = paused; }
  void Update(float unscaledDeltaTime) override;

 private:
  struct Voice {
    AudioSourceId source;
    VoiceKind kind;
    bool loop;
    // Seconds of the clip played and in all, as doubles so many small frames add up exactly enough.
    double position;
    double length;
    float pitch;
  };

  void Record(Event event);

  std::vector<Voice> voices_;
  std::vector<Event> events_;
  float masterGain_ = 1;
  bool paused_ = false;
};

}  // namespace engine
