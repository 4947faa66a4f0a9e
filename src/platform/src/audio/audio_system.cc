/*
 * Owns the audio backend and counts nested pauses, so the backend hears only of the first pause
 * and the last resume.
 */
#include "platform/audio/audio_system.h"

#include <cassert>
#include <utility>

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  assert(backend_ && "give the audio system a backend: OpenAlAudioBackend or RecordingAudioBackend");
  backend_->SetMasterGain(masterVolume_);
}

void AudioSystem::Pause() {
  // After two Pause() calls, the first Resume() leaves the sound paused.
  if (pauses_++ == 0) backend_->SetPaused(true);
}

void AudioSystem::Resume() {
  assert(pauses_ > 0 && "each Resume() answers one Pause()");
  if (--pauses_ == 0) backend_->SetPaused(false);
}

}  // namespace engine
