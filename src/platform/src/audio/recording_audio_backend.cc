#include "platform/audio/recording_audio_backend.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// A run nobody reads the record of must not grow it without bound.
constexpr size_t kMaxEvents = 10000;
// A frame time of 0.02 s is a shade under it as a float; five such frames still finish a 0.1 s clip.
constexpr double kEndTolerance = 1e-6;

}  // namespace

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::TakeEvents() {
  return std::exchange(events_, {});
}

int RecordingAudioBackend::VoiceCount(AudioSourceId source) const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [&](const Voice& voice) { return voice.source == source; }));
}

void RecordingAudioBackend::StartVoice(const VoiceStart& voice) {
  if (voice.kind == VoiceKind::Clip) {
    std::erase_if(voices_, [&](const Voice& playing) {
      return playing.source == voice.source && playing.kind == VoiceKind::Clip;
    });
  }
  voices_.push_back({.source = voice.source,
                     .kind = voice.kind,
                     .loop = voice.loop,
                     .position = 0,
                     .length = voice.clip->length(),
                     .pitch = voice.pitch});
  Record({.kind = voice.kind == VoiceKind::OneShot ? Event::Kind::OneShot : Event::Kind::Play,
          .source = voice.source,
          .clip = voice.clip->name(),
          .volume = voice.volume * voice.volumeScale});
}

void RecordingAudioBackend::StopSource(AudioSourceId source) {
  std::erase_if(voices_, [&](const Voice& voice) { return voice.source == source; });
  Record({.kind = Event::Kind::Stop, .source = source, .clip = {}, .volume = 0});
}

void RecordingAudioBackend::SetSourceVolume(AudioSourceId, float) {
  // Volume does not change how long a voice lasts, and the record keeps start volumes only.
}

void RecordingAudioBackend::SetSourcePitch(AudioSourceId source, float pitch) {
  for (Voice& voice : voices_)
    if (voice.source == source) voice.pitch = pitch;
}

void RecordingAudioBackend::Update(float unscaledDeltaTime) {
  if (paused_) return;
  for (Voice& voice : voices_) voice.position += static_cast<double>(unscaledDeltaTime) * voice.pitch;
  std::erase_if(voices_, [](const Voice& voice) {
    return !voice.loop && voice.position >= voice.length - kEndTolerance;
  });
}

void RecordingAudioBackend::Record(Event event) {
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
  events_.push_back(std::move(event));
}

}  // namespace engine
