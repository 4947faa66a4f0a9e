#include "services/ses_obje.h"

#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"

namespace game {

void SesObje::OnCreate() {
  engine::DontDestroyOnLoad(gameObject());
  // The newest sound object serves; the one it replaces would otherwise live on, unheard, with every
  // scene load adding another.
  if (Instance && Instance != this) engine::Destroy(Instance->gameObject());
  TakeInstance();
}

void SesObje::Play(const Clip& clip) {
  if (clip && myAudio) myAudio->PlayOneShot(clip);
}

}  // namespace game
