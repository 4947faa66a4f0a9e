// The game's sound device, through OpenAL Soft: each clip is uploaded once into a buffer, voices
// play on a small pool of OpenAL sources, and the listener's gain is the master volume. With no
// device to open it logs one error line and stays silent; the game plays on.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
// The web's OpenAL has the device pause of OpenAL Soft but not the header that names it.
using LPALCDEVICEPAUSESOFT = void (*)(ALCdevice* device);
using LPALCDEVICERESUMESOFT = void (*)(ALCdevice* device);
#endif

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace engine {

class OpenAlAudioBackend : public AudioBackend {
 public:
  // More cues than this at once steal the oldest voice; a player hears no difference.
  static constexpr int kVoices = 16;

  // The system's default device unless one is named.
  explicit OpenAlAudioBackend(const char* deviceName = nullptr);
  ~OpenAlAudioBackend() override;
  OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
  OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

  bool hasDevice() const { return !voices_.empty(); }

  void StartVoice(const VoiceStart& start) override;
  void StopSource(AudioSourceId source) override;
  void SetSourceVolume(AudioSourceId source, float volume) override;
  void SetSourcePitch(AudioSourceId source, float pitch) override;
  bool IsPlaying(AudioSourceId source) const override;
  void SetMasterGain(float gain) override;
  void SetPaused(bool paused) override;
  void Update(float unscaledDeltaTime) override;

 private:
  struct Voice {
    ALuint source = 0;
    // 0 while the voice is free; source ids start at 1.
    AudioSourceId owner = 0;
    VoiceKind kind = VoiceKind::OneShot;
    float volumeScale = 1;
    // When it started, so the oldest is the one stolen.
    uint64_t order = 0;
    // Keeps the clip, and so its buffer, alive while the voice plays it.
    std::shared_ptr<const AudioClip> clip;
  };
  struct Buffer {
    std::shared_ptr<const AudioClip> clip;
    // 0 when the upload failed; the clip then stays silent rather than failing on every cue.
    ALuint buffer;
  };

  void Open(const char* deviceName);
  // The device-wide pause of OpenAL Soft, which holds every voice at once, started or not.
  void FindDevicePause();
  void CreateVoices();
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
  // Clips that nobody but this backend holds any more are gone from the game; free their buffers.
  void ReleaseUnusedBuffers();
  Voice& TakeVoice();
  void Release(Voice& voice);
  static ALint StateOf(const Voice& voice);
  static void ApplyPitch(const Voice& voice, float pitch);
  template <class Action>
  void ForEachVoiceOf(AudioSourceId source, Action action);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  LPALCDEVICEPAUSESOFT pauseDevice_ = nullptr;
  LPALCDEVICERESUMESOFT resumeDevice_ = nullptr;
  std::vector<Voice> voices_;
  std::vector<Buffer> buffers_;
  uint64_t voicesStarted_ = 0;
};

}  // namespace engine
