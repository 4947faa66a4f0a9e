// The small synthesiser the game's clips are made with: band-limited tones and filtered noise laid
// into a buffer, each shaped by its own envelope, the whole levelled to a chosen peak when the clip is
// made. A loop is built the same way from steady layers that join its end to its start.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace game::assets {

// Square, saw and triangle are summed from their harmonics below the rate's limit, so no
// harmonic folds back as an unrelated whistle, even while a tone glides.
enum class Wave { Sine, Triangle, Square, Saw };

// How a layer swells and dies: a smooth rise over `attack` seconds, an exponential fall of
// `decay` nepers a second from its start, and a smooth fade over the last `release` seconds of its
// span, so nothing stops dead.
struct Envelope {
  float attack = 0.004f;
  float decay = 6;
  float release = 0.03f;
};
// A loop's layers neither rise nor fall.
inline constexpr Envelope kSteady{0, 0, 0};

enum class Filter { LowPass, BandPass };
// White noise through a resonant filter whose frequency glides from one value to another; `q`
// widens (low) or narrows (high) the band.
struct NoiseBand {
  Filter filter;
  float fromHz, toHz;
  float q = 0.7f;
};

class Synth {
 public:
  static constexpr int kRate = 22050;

  // A one-shot of the given length.
  explicit Synth(float seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0f) {}
  // A loop of the given length: each layer spans all of it, tones complete whole cycles and noise is
  // filtered round the loop, so its end runs on into its start without a seam.
  static Synth Loop(float seconds);

  // A tone gliding from one frequency to another over its span.
  Synth& Tone(float start, float length, float fromHz, float toHz, float gain, Envelope envelope = {},
              Wave wave = Wave::Sine);
  Synth& Noise(float start, float length, NoiseBand band, float gain, Envelope envelope = {});
  // Pulses everything laid so far at a rate (a loop's must complete whole cycles), `depth` from 0
  // (no change) to 1 (down to silence between pulses): an engine's firing.
  Synth& Pulse(float hz, float depth);
  // Rounds off the peaks of everything laid so far, as an overdriven speaker does: the sound grows
  // denser and louder for its peak, and a low boom gains the harmonics a small speaker can play.
  // `drive` is how far past its peak the sound is pushed into the curve (1 barely, 4 hard).
  Synth& Saturate(float drive);

  // The clip, scaled so that its largest sample sits at `peakDb` (dB against full scale, so
  // negative): each clip's level in the mix is this one number, chosen for the loudness its kind is
  // heard at.
  std::shared_ptr<const engine::AudioClip> Make(std::string name, float peakDb) const;
  // The same clip, synthesised from `recipe` only when it is first asked for.
  static std::shared_ptr<const engine::AudioClip> MakeOnFirstUse(std::string name, float peakDb,
                                                                 std::function<Synth()> recipe);

 private:
  std::vector<float> Levelled(float peakDb) const;
  template <class Sample>
  void ForSpan(float start, float length, Sample sample);
  float Peak() const;
  void CheckLoopSpan(float start, float length) const;
  void CheckWholeCycles(float hz) const;
  float NextNoise();

  std::vector<float> samples_;
  bool loop_ = false;
  uint32_t noiseState_ = 22222;
};

}  // namespace game::assets
