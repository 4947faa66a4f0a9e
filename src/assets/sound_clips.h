// Every sound of the game, synthesised in code on first use, so the repository holds no sound files.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace game::assets {

using Clip = std::shared_ptr<const engine::AudioClip>;

struct SoundClips {
  Clip kayma, tiklama, upgrade, satinAlma, gameover, victory, crash, patlama, nos, gold, no, star, kalp,
      vites, egsozPat, makas;
  Clip engineLoop;
  std::vector<Clip> every;  // each clip above once, in that order
};

const SoundClips& Sounds();

}  // namespace game::assets
