#include "assets/sound_clips.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

namespace game::assets {
namespace {

constexpr int kRate = 22050;

// A tiny synthesiser: tones, noise and envelopes written into a float buffer.
class Synth {
 public:
  explicit Synth(float seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0f) {}

  // A tone gliding from one frequency to another, shaped by an attack and an exponential decay.
  Synth& Tone(float start, float length, float fromHz, float toHz, float gain, float decay = 6,
              bool square = false) {
    double phase = 0;
    ForSpan(start, length, [&](size_t i, float t) {
      const float hz = fromHz + (toHz - fromHz) * (t / length);
      phase += glm::two_pi<double>() * hz / kRate;
      float wave = static_cast<float>(std::sin(phase));
      if (square) wave = wave >= 0 ? 0.6f : -0.6f;
      samples_[i] += wave * gain * Envelope(t, length, decay);
    });
    return *this;
  }

  // Noise, low-passed by a one-pole filter whose cutoff glides, for whooshes, engines and blasts.
  Synth& Noise(float start, float length, float fromCutoff, float toCutoff, float gain, float decay = 4) {
    float low = 0;
    ForSpan(start, length, [&](size_t i, float t) {
      const float cutoff = fromCutoff + (toCutoff - fromCutoff) * (t / length);
      const float k = 1 - std::exp(-glm::two_pi<float>() * cutoff / kRate);
      low += k * (NextNoise() - low);
      samples_[i] += low * gain * Envelope(t, length, decay);
    });
    return *this;
  }

  Clip Make(std::string name) const {
    return std::make_shared<engine::AudioClip>(std::move(name), samples_, kRate);
  }

 private:
  template <class Sample>
  void ForSpan(float start, float length, Sample sample) {
    const auto first = static_cast<size_t>(start * kRate);
    const auto count = static_cast<size_t>(length * kRate);
    for (size_t n = 0; n < count && first + n < samples_.size(); ++n)
      sample(first + n, static_cast<float>(n) / kRate);
  }

  static float Envelope(float t, float length, float decay) {
    const float attack = std::min(1.0f, t / 0.004f);
    const float release = std::min(1.0f, (length - t) / 0.01f);
    return attack * release * std::exp(-decay * t);
  }

  float NextNoise() {
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    return static_cast<float>(noiseState_ >> 8) / 8388608.0f - 1;
  }

  std::vector<float> samples_;
  uint32_t noiseState_ = 22222;
};

// A steady hum that loops without a click: whole cycles of each partial over the clip.
Clip EngineLoop() {
  constexpr float kSeconds = 1;
  std::vector<float> samples(static_cast<size_t>(kSeconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double value = 0;
    for (int harmonic = 1; harmonic <= 6; ++harmonic)
      value += std::sin(glm::two_pi<double>() * 96 * harmonic * t) / harmonic;
    value += 0.15 * std::sin(glm::two_pi<double>() * 31 * t) * std::sin(glm::two_pi<double>() * 96 * t);
    samples[i] = static_cast<float>(0.28 * value);
  }
  return std::make_shared<engine::AudioClip>("engine", samples, kRate);
}

SoundClips Build() {
  SoundClips s;
  s.tiklama = Synth(0.06f).Tone(0, 0.05f, 1800, 1200, 0.5f, 40).Make("tiklama");
  s.no = Synth(0.3f)
             .Tone(0, 0.12f, 180, 170, 0.45f, 3, true)
             .Tone(0.14f, 0.14f, 150, 140, 0.45f, 3, true)
             .Make("no");
  s.kayma = Synth(0.35f).Noise(0, 0.33f, 400, 3000, 0.8f, 5).Make("kayma");
  s.upgrade = Synth(0.6f)
                  .Tone(0, 0.15f, 523, 523, 0.35f)
                  .Tone(0.12f, 0.15f, 659, 659, 0.35f)
                  .Tone(0.24f, 0.3f, 784, 1046, 0.35f, 4)
                  .Make("upgrade");
  s.satinAlma = Synth(0.7f)
                    .Tone(0, 0.2f, 1318, 1318, 0.3f, 8)
                    .Tone(0.1f, 0.25f, 1760, 1760, 0.3f, 8)
                    .Tone(0.25f, 0.4f, 2093, 2093, 0.3f, 5)
                    .Make("satinAlma");
  s.gameover = Synth(1.3f)
                   .Tone(0, 0.35f, 392, 392, 0.35f, 2)
                   .Tone(0.35f, 0.35f, 349, 349, 0.35f, 2)
                   .Tone(0.7f, 0.6f, 262, 220, 0.35f, 2)
                   .Make("gameover");
  s.victory = Synth(1.4f)
                  .Tone(0, 0.18f, 523, 523, 0.3f, 3)
                  .Tone(0.16f, 0.18f, 659, 659, 0.3f, 3)
                  .Tone(0.32f, 0.18f, 784, 784, 0.3f, 3)
                  .Tone(0.5f, 0.85f, 1046, 1046, 0.35f, 2)
                  .Make("victory");
  s.crash = Synth(1.6f).Noise(0, 1.55f, 2500, 120, 1.2f, 2.2f).Tone(0, 0.6f, 90, 40, 0.5f, 4).Make("crash");
  s.patlama =
      Synth(0.9f).Noise(0, 0.85f, 4000, 200, 1.1f, 4.5f).Tone(0, 0.3f, 120, 50, 0.4f, 8).Make("patlama");
  s.nos = Synth(1.2f).Noise(0, 1.15f, 300, 2500, 0.9f, 1.2f).Tone(0, 1.1f, 140, 260, 0.15f, 1).Make("nos");
  s.gold =
      Synth(0.3f).Tone(0, 0.08f, 988, 988, 0.35f, 10).Tone(0.07f, 0.22f, 1319, 1319, 0.35f, 9).Make("gold");
  s.star = Synth(0.5f)
               .Tone(0, 0.1f, 1046, 1046, 0.3f, 8)
               .Tone(0.08f, 0.1f, 1318, 1318, 0.3f, 8)
               .Tone(0.16f, 0.3f, 1568, 1568, 0.3f, 6)
               .Make("star");
  s.kalp = Synth(0.45f).Tone(0, 0.2f, 660, 660, 0.3f, 6).Tone(0.18f, 0.25f, 880, 880, 0.3f, 6).Make("kalp");
  s.vites =
      Synth(0.15f).Tone(0, 0.03f, 900, 600, 0.35f, 30).Noise(0.02f, 0.12f, 800, 300, 0.4f, 20).Make("vites");
  s.egsozPat = Synth(0.25f).Noise(0, 0.2f, 1500, 200, 1.2f, 18).Make("egsozPat");
  s.makas = Synth(0.45f).Noise(0, 0.42f, 600, 5000, 0.9f, 3).Make("makas");
  s.engineLoop = EngineLoop();
  s.every = {s.kayma, s.tiklama, s.upgrade, s.satinAlma, s.gameover, s.victory,  s.crash, s.patlama,   s.nos,
             s.gold,  s.no,      s.star,    s.kalp,      s.vites,    s.egsozPat, s.makas, s.engineLoop};
  return s;
}

}  // namespace

const SoundClips& Sounds() {
  static const SoundClips clips = Build();
  return clips;
}

}  // namespace game::assets
