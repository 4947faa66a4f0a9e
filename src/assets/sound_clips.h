// Every sound of the game, synthesised in code, so the repository holds no sound files. A clip is
// synthesised when it is first played, or earlier, one a frame, by whoever calls MakeNextSound:
// the game starts without waiting for sounds the screen it opens on never plays.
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

// The game's one set of clips.
const SoundClips& Sounds();
// A new set, none of its clips synthesised yet.
SoundClips BuildSounds();
// Synthesises the first clip of Sounds() not synthesised yet, in the order of `every`; false when
// there was none left. One clip is a few milliseconds' work, so a window can make one a frame.
bool MakeNextSound();

}  // namespace game::assets
