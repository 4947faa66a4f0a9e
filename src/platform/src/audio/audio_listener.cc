/*
 * Reads and sets the master volume, which lives in the audio system, and passes each change on to
 * the backend.
 */
#include "platform/audio/audio_listener.h"

#include <cmath>

#include "platform/audio/audio_system.h"

namespace engine {

float AudioListener::volume() {
  return AudioSystem::Get().masterVolume_;
}

void AudioListener::SetVolume(float volume) {
  AudioSystem& audio = AudioSystem::Get();
  // A NaN becomes 0, because fmax returns its other argument.
  audio.masterVolume_ = std::fmin(std::fmax(volume, 0.0f), 1.0f);
  audio.backend_->SetMasterGain(audio.masterVolume_);
}

}  // namespace engine
