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

  // Holds every voice where it is, and any started meanwhile, until each Pause() has had its
  // Resume(): a full-screen advert and the app leaving the screen may overlap.
  void Pause();
  void Resume();
  bool paused() const { return pauses_ > 0; }

 private:
  friend class AudioListener;

  std::unique_ptr<AudioBackend> backend_;
  float masterVolume_ = 1;
  int pauses_ = 0;
};

}  // namespace engine
