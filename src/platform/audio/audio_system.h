// The sound of the running program: owns the backend that audio sources play through (the OpenAL
// device in the game, the recorder headless) and the master volume the listener sets.
#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/core/service.h"

namespace engine {

class AudioSystem : public Service<AudioSystem> {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

  AudioBackend& backend() { return *backend_; }
  // Once a frame, with the real frame time: sound does not slow down with the game's time scale.
  void Update(float unscaledDeltaTime) { backend_->Update(unscaledDeltaTime); }

 private:
  friend class AudioListener;

  std::unique_ptr<AudioBackend> backend_;
  float masterVolume_ = 1;
};

}  // namespace engine
