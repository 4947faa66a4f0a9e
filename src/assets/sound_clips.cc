#include "assets/sound_clips.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>

#include "assets/synth.h"

namespace game::assets {
namespace {

// Where each kind of sound sits in the mix, in LUFS. Pickups are the reference: impacts stand out
// without ever drowning the game, the frequent whooshes sit under the pickups, clicks under everything.
constexpr Loudness kPickup{-18, -16};     // pickups and purchases, around -17
constexpr Loudness kImpact{-17, -14};     // hit and crash, never louder than -14
constexpr Loudness kRush{-20, -18};       // near miss, nitro, slide and the craft's other noises
constexpr Loudness kOutcome{-17, -15};    // victory and game over, around -16
constexpr Loudness kInterface{-22, -20};  // clicks and refusals
constexpr Loudness kEngine{-21, -19};     // the engine loop at its volume, around -20

// A struck note: instant attack, a bell's fall, and a tail long enough to ring out.
constexpr Envelope Struck(float decay, float release = 0.05f) {
  return {0.002f, decay, release};
}

// Notes struck one after another every `step` seconds, each falling at `decay`, the last left to
// ring for `ring` seconds, falling at `ringDecay`.
Synth Arpeggio(std::initializer_list<float> notesHz, float step, float decay, float ring, float ringDecay) {
  const size_t last = notesHz.size() - 1;
  Synth synth(step * static_cast<float>(last) + ring + 0.03f);
  size_t index = 0;
  for (float hz : notesHz) {
    const float start = step * static_cast<float>(index);
    if (index++ < last)
      synth.Tone(start, step + 0.03f, hz, hz, 1, Struck(decay, 0.03f), Wave::Triangle);
    else
      synth.Tone(start, ring, hz, hz, 1, Struck(ringDecay, 0.3f * ring), Wave::Triangle);
  }
  return synth;
}

// An explosion dying away over `seconds`: a boom falling from `boomHz` under a blast of noise whose
// brightness falls, and a rumble. The square's harmonics carry the boom to a speaker too small for
// its fundamental; saturating the whole packs it dense.
Synth Explosion(float seconds, float boomHz) {
  const float fall = 1 / seconds;
  return Synth(seconds)
      .Tone(0, 0.42f * seconds, boomHz, 0.38f * boomHz, 0.7f, {0.002f, 7.6f * fall, 0.15f})
      .Tone(0, 0.3f * seconds, boomHz, 0.42f * boomHz, 0.3f, {0.002f, 12 * fall, 0.1f}, Wave::Square)
      .Noise(0, seconds - 0.05f, {Filter::LowPass, 3800, 450, 0.7f}, 1.6f, {0.001f, 5.5f * fall, 0.3f})
      .Noise(0, seconds - 0.05f, {Filter::LowPass, 210, 80, 0.9f}, 2.5f, {0.005f, 3.8f * fall, 0.4f});
}

// A steady hum that loops without a seam, with a body, the roar of burning air and a turbine's
// whine: the source's pitch moves all three with speed, and the whine and roar are what a small
// speaker plays, so the change of pitch is heard there too.
Synth EngineLoop() {
  constexpr float kLoop = 2;
  return Synth::Loop(kLoop)
      .Tone(0, kLoop, 90, 90, 0.3f, kSteady)
      .Tone(0, kLoop, 90, 90, 0.6f, kSteady, Wave::Saw)
      .Tone(0, kLoop, 180, 180, 0.35f, kSteady, Wave::Saw)
      .Tone(0, kLoop, 270, 270, 0.2f, kSteady, Wave::Square)
      // Half a hertz apart from the first, for a slow beat that keeps the hum alive.
      .Tone(0, kLoop, 90.5f, 90.5f, 0.5f, kSteady, Wave::Saw)
      .Noise(0, kLoop, {Filter::BandPass, 1100, 1100, 0.6f}, 0.8f, kSteady)
      .Noise(0, kLoop, {Filter::LowPass, 260, 260, 0.8f}, 1, kSteady)
      // The firing of the engine pulses its body and roar at the body's own rate.
      .Pulse(90, 0.6f)
      .Tone(0, kLoop, 2250, 2250, 0.12f, kSteady)
      .Tone(0, kLoop, 3375, 3375, 0.06f, kSteady);
}

}  // namespace

SoundClips BuildSounds() {
  SoundClips s;
  // Each clip is levelled to its peak and placed in the mix when it is made; until it is first
  // asked for, it is only its recipe.
  const auto mix = [&s](const char* name, float peakDb, Loudness loudness, std::function<Synth()> recipe,
                        float volume = 1) {
    Clip clip = Synth::MakeOnFirstUse(name, peakDb, std::move(recipe));
    s.every.push_back({clip, loudness, volume});
    return clip;
  };

  // Slide of the garage carousel: a short airy swish.
  s.kayma = mix("kayma", -8.7f, kRush, [] {
    return Synth(0.42f).Noise(0, 0.4f, {Filter::BandPass, 600, 3200, 1.2f}, 1, {0.09f, 3, 0.16f});
  });
  s.tiklama = mix("tiklama", -2, kInterface, [] {
    return Synth(0.08f)
        .Tone(0, 0.06f, 2000, 1400, 1, Struck(60, 0.01f), Wave::Triangle)
        .Noise(0, 0.02f, {Filter::BandPass, 4000, 3000, 1}, 0.4f, {0.0005f, 150, 0.005f});
  });
  s.upgrade = mix("upgrade", -6.2f, kPickup, [] {
    return Synth(0.9f)
        .Tone(0, 0.14f, 523, 523, 1, Struck(6), Wave::Triangle)
        .Tone(0.12f, 0.14f, 659, 659, 1, Struck(6), Wave::Triangle)
        .Tone(0.24f, 0.62f, 784, 1046, 1, Struck(5, 0.2f), Wave::Triangle);
  });
  s.satinAlma = mix("satinAlma", -6.1f, kPickup, [] {
    return Arpeggio({1318, 1760, 2093}, 0.11f, 9, 0.7f, 6)
        .Tone(0.22f, 0.5f, 4186, 4186, 0.15f, Struck(10, 0.2f));
  });
  // Run lost: three falling notes, hollow as a clarinet, the last sinking further and left to ring.
  s.gameover = mix("gameover", -9.7f, kOutcome, [] {
    return Synth(2.3f)
        .Tone(0, 0.36f, 392, 392, 1, {0.01f, 2, 0.08f}, Wave::Square)
        .Tone(0.36f, 0.36f, 349, 349, 1, {0.01f, 2, 0.08f}, Wave::Square)
        .Tone(0.72f, 1.55f, 262, 220, 1, {0.01f, 2.6f, 0.5f}, Wave::Square);
  });
  // Run won: a rising fanfare whose top note rings.
  s.victory = mix("victory", -3.3f, kOutcome, [] {
    return Arpeggio({523, 659, 784, 1046}, 0.16f, 3, 1.7f, 3)
        .Tone(0.48f, 1.7f, 1046, 1046, 0.12f, Struck(3, 0.45f), Wave::Square);
  });
  // Fatal crash: the biggest explosion, with metal breaking on top.
  s.crash = mix("crash", -3.5f, kImpact, [] {
    return Explosion(1.9f, 90)
        .Noise(0.06f, 0.25f, {Filter::BandPass, 2800, 1800, 2}, 0.6f, Struck(14, 0.06f))
        .Noise(0.2f, 0.25f, {Filter::BandPass, 3400, 2200, 2}, 0.4f, Struck(16, 0.06f))
        .Saturate(3);
  });
  // Explosion of a hit vehicle: shorter and a little higher.
  s.patlama = mix("patlama", -1.5f, kImpact, [] { return Explosion(1.1f, 120).Saturate(3); });
  // Nitro: a rising hiss over a rocket's rumble, fading rather than stopping.
  s.nos = mix("nos", -3.8f, kRush, [] {
    return Synth(1.3f)
        .Noise(0, 1.27f, {Filter::BandPass, 400, 3500, 1.6f}, 1, {0.06f, 1.2f, 0.35f})
        .Noise(0, 1.27f, {Filter::LowPass, 150, 300, 0.8f}, 3, {0.03f, 1.5f, 0.35f})
        .Tone(0, 1.25f, 110, 220, 0.08f, {0.05f, 1.2f, 0.35f}, Wave::Saw);
  });
  // Gold coin: two bright notes, a fourth apart.
  s.gold = mix("gold", -2.5f, kPickup, [] { return Arpeggio({988, 1319}, 0.07f, 8, 0.4f, 9); });
  // Refused purchase: two low buzzes, the second lower, "uh-uh".
  s.no = mix("no", -14.8f, kInterface, [] {
    return Synth(0.38f)
        .Tone(0, 0.13f, 190, 180, 1, {0.005f, 4, 0.03f}, Wave::Square)
        .Tone(0.16f, 0.19f, 160, 150, 1, {0.005f, 5, 0.06f}, Wave::Square);
  });
  // Star and other bonus pickups: a quick major arpeggio with a sparkle an octave up.
  s.star = mix("star", -4.7f, kPickup, [] {
    return Arpeggio({1046, 1318, 1568}, 0.07f, 10, 0.52f, 7)
        .Tone(0.14f, 0.4f, 3136, 3136, 0.2f, Struck(10, 0.1f));
  });
  s.kalp = mix("kalp", -3.8f, kPickup, [] { return Arpeggio({660, 880}, 0.17f, 6, 0.45f, 7); });
  // Gear shift: a clunk and a click, then the engine's revs dropping into the new gear.
  s.vites = mix("vites", -7.8f, kRush, [] {
    return Synth(0.32f)
        .Tone(0, 0.05f, 300, 180, 0.6f, Struck(50, 0.02f), Wave::Triangle)
        .Noise(0, 0.06f, {Filter::BandPass, 2500, 1500, 2}, 0.4f, Struck(60, 0.02f))
        .Tone(0.03f, 0.26f, 240, 150, 0.5f, {0.02f, 7, 0.08f}, Wave::Saw)
        .Noise(0.04f, 0.2f, {Filter::BandPass, 1200, 500, 0.8f}, 0.4f, {0.01f, 10, 0.06f})
        .Saturate(1.5f);
  });
  // Exhaust pop: two dull bangs with a thump under the first, and a crackle after.
  s.egsozPat = mix("egsozPat", -3.4f, kRush, [] {
    return Synth(0.42f)
        .Noise(0, 0.12f, {Filter::LowPass, 2200, 300, 0.9f}, 1, {0.001f, 25, 0.05f})
        .Tone(0, 0.1f, 110, 60, 0.6f, {0.001f, 25, 0.04f})
        .Noise(0.1f, 0.12f, {Filter::LowPass, 1800, 300, 0.9f}, 0.7f, {0.001f, 28, 0.05f})
        .Noise(0.18f, 0.2f, {Filter::BandPass, 2500, 1200, 1.5f}, 0.25f, {0.005f, 14, 0.06f})
        .Saturate(2);
  });
  // Near miss: a vehicle rushing past, rising and falling, its pitch dropping as it goes.
  s.makas = mix("makas", -6.5f, kRush, [] {
    return Synth(0.56f)
        .Noise(0, 0.54f, {Filter::BandPass, 4000, 900, 1.4f}, 1, {0.2f, 2, 0.26f})
        .Tone(0, 0.52f, 320, 220, 0.12f, {0.2f, 2, 0.26f}, Wave::Saw);
  });
  s.engineLoop = mix("engine", -1.7f, kEngine, EngineLoop, kEngineVolume);
  return s;
}

const SoundClips& Sounds() {
  static const SoundClips clips = BuildSounds();
  return clips;
}

bool MakeNextSound() {
  for (const MixedClip& sound : Sounds().every) {
    if (sound.clip->made()) continue;
    sound.clip->Make();
    return true;
  }
  return false;
}

}  // namespace game::assets
