/*
 * Takes ownership of the backend and hands it the starting master volume, so both agree from the
 * start.
 */
#include "platform/audio/audio_system.h"

#include <cassert>
#include <utility>

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  assert(backend_ && "give the audio system a backend: OpenAlAudioBackend or RecordingAudioBackend");
  backend_->SetMasterGain(masterVolume_);
}

}  // namespace engine
