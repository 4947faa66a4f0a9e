// Every sound of the game, synthesised in code on first use, so the repository holds no sound files.
// Each clip is made for a place in the mix: its kind of sound has a loudness band, and the clip's
// level is set to land in it.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace game::assets {

using Clip = std::shared_ptr<const engine::AudioClip>;

// The craft's engine source plays its loop this loud, under the cues that play at full scale.
inline constexpr float kEngineVolume = 0.5f;

// A band of loudness in LUFS: the K-weighted level of a clip as heard at the volume its source plays
// it, a clip shorter than 400 ms counted as padded with silence to that length.
struct Loudness {
  float low, high;
};

struct MixedClip {
  Clip clip;
  Loudness loudness;
  float volume = 1;  // of the source that plays it
};

struct SoundClips {
  Clip kayma, tiklama, upgrade, satinAlma, gameover, victory, crash, patlama, nos, gold, no, star, kalp,
      vites, egsozPat, makas;
  Clip engineLoop;
  std::vector<MixedClip> every;  // each clip above once, with its place in the mix
};

const SoundClips& Sounds();

}  // namespace game::assets
