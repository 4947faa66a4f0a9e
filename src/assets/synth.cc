#include "assets/synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace game::assets {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Harmonics fade out between these two frequencies: full up to the first, none from the second,
// which stays clear of half the rate so nothing folds back.
constexpr double kFadeFromHz = 0.30 * Synth::kRate;
constexpr double kLimitHz = 0.45 * Synth::kRate;

double HarmonicWeight(Wave wave, int k) {
  const bool odd = k % 2 == 1;
  switch (wave) {
    case Wave::Sine:
      return k == 1 ? 1 : 0;
    case Wave::Triangle:
      return odd ? (k % 4 == 1 ? 1 : -1) * 8 / (std::numbers::pi * std::numbers::pi * k * k) : 0;
    case Wave::Square:
      return odd ? 4 / (std::numbers::pi * k) : 0;
    case Wave::Saw:
      return (odd ? 2 : -2) / (std::numbers::pi * k);
  }
  return 0;
}

// A smooth rise from 0 at x = 0 to 1 at x = 1, with no corner at either end to click, and cheap
// enough to weigh every harmonic of every sample.
double Ease(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double BandLimit(double hz) {
  return 1 - Ease((hz - kFadeFromHz) / (kLimitHz - kFadeFromHz));
}

// The band-limited weights of a wave's harmonics at a frequency, the fundamental first.
void WeighHarmonics(Wave wave, double hz, std::vector<double>& weights) {
  weights.clear();
  // A sine has no harmonics above its fundamental to weigh.
  const int last = wave == Wave::Sine ? 1 : std::numeric_limits<int>::max();
  for (int k = 1; k <= last && k * hz < kLimitHz; ++k)
    weights.push_back(HarmonicWeight(wave, k) * BandLimit(k * hz));
  while (!weights.empty() && weights.back() == 0) weights.pop_back();
}

// The harmonics at a phase of their fundamental, summed with the recurrence
// sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x), which costs a multiply-add each.
double SumHarmonics(const std::vector<double>& weights, double phase) {
  const double twiceCos = 2 * std::cos(phase);
  double previous = 0, current = std::sin(phase), sum = 0;
  for (double weight : weights) {
    sum += weight * current;
    const double next = twiceCos * current - previous;
    previous = current;
    current = next;
  }
  return sum;
}

float Shape(const Envelope& envelope, float t, float length) {
  const double rise = envelope.attack > 0 ? Ease(t / envelope.attack) : 1;
  const double fade = envelope.release > 0 ? Ease((length - t) / envelope.release) : 1;
  return static_cast<float>(rise * fade) * std::exp(-envelope.decay * t);
}

// Glides in equal ratios, as an ear hears pitch.
float Glide(float from, float to, float share) {
  if (from == to) return from;  // what the power gives, without its cost every sample
  return from * std::pow(to / from, share);
}

// A state-variable filter in trapezoidal form: stable at any frequency, even one changing every
// sample, with the band output scaled to unity at its centre.
class ResonantFilter {
 public:
  ResonantFilter(Filter filter, float q) : filter_(filter), damping_(1 / q) {}

  float operator()(float input, float hz) {
    if (hz != tunedHz_) Tune(hz);
    const float v3 = input - low_;
    const float band = a1_ * band_ + a2_ * v3;
    const float low = low_ + a2_ * band_ + a3_ * v3;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return filter_ == Filter::LowPass ? low : damping_ * band;
  }

 private:
  // The coefficients for a frequency, kept while it holds: a steady band costs no tangent a sample.
  void Tune(float hz) {
    tunedHz_ = hz;
    const float g = std::tan(std::numbers::pi_v<float> * std::min<float>(hz, kLimitHz) / Synth::kRate);
    a1_ = 1 / (1 + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  Filter filter_;
  float damping_;
  float tunedHz_ = -1;
  float a1_ = 0, a2_ = 0, a3_ = 0;
  float band_ = 0, low_ = 0;
};

}  // namespace

Synth Synth::Loop(float seconds) {
  Synth synth(seconds);
  synth.loop_ = true;
  return synth;
}

Synth& Synth::Tone(float start, float length, float fromHz, float toHz, float gain, Envelope envelope,
                   Wave wave) {
  if (loop_) {
    CheckLoopSpan(start, length);
    assert(fromHz == toHz && "a loop's tone holds its pitch; the source's pitch moves it in play");
    CheckWholeCycles(fromHz);
  }
  double phase = 0;
  std::vector<double> weights;
  float weighedHz = 0;
  ForSpan(start, length, [&](size_t i, float t) {
    const float hz = Glide(fromHz, toHz, t / length);
    if (hz != weighedHz) WeighHarmonics(wave, weighedHz = hz, weights);
    samples_[i] += static_cast<float>(SumHarmonics(weights, phase)) * gain * Shape(envelope, t, length);
    phase += kTwoPi * hz / kRate;
  });
  return *this;
}

Synth& Synth::Noise(float start, float length, NoiseBand band, float gain, Envelope envelope) {
  ResonantFilter filter(band.filter, band.q);
  if (loop_) {
    CheckLoopSpan(start, length);
    assert(band.fromHz == band.toHz && "a loop's noise holds its band, or the band would jump at the seam");
    // One pass round the loop first leaves the filter as the loop's end will, so the noise runs on
    // from the end into the start.
    const uint32_t seed = noiseState_;
    for (size_t i = 0; i < samples_.size(); ++i) filter(NextNoise(), band.fromHz);
    noiseState_ = seed;
  }
  ForSpan(start, length, [&](size_t i, float t) {
    samples_[i] +=
        filter(NextNoise(), Glide(band.fromHz, band.toHz, t / length)) * gain * Shape(envelope, t, length);
  });
  return *this;
}

Synth& Synth::Pulse(float hz, float depth) {
  if (loop_) CheckWholeCycles(hz);
  for (size_t i = 0; i < samples_.size(); ++i) {
    const double cycle = std::cos(kTwoPi * hz * static_cast<double>(i) / kRate);
    samples_[i] *= static_cast<float>(1 - depth * 0.5 * (1 - cycle));
  }
  return *this;
}

Synth& Synth::Saturate(float drive) {
  const float peak = Peak();
  if (peak == 0) return *this;
  const float scale = drive / peak;
  for (float& sample : samples_) sample = std::tanh(sample * scale);
  return *this;
}

std::shared_ptr<const engine::AudioClip> Synth::Make(std::string name, float peakDb) const {
  return std::make_shared<engine::AudioClip>(std::move(name), Levelled(peakDb), kRate);
}

std::shared_ptr<const engine::AudioClip> Synth::MakeOnFirstUse(std::string name, float peakDb,
                                                               std::function<Synth()> recipe) {
  return std::make_shared<engine::AudioClip>(
      std::move(name), kRate, [peakDb, recipe = std::move(recipe)] { return recipe().Levelled(peakDb); });
}

std::vector<float> Synth::Levelled(float peakDb) const {
  const float peak = Peak();
  const float scale = peak > 0 ? std::pow(10.0f, peakDb / 20) / peak : 0;
  std::vector<float> levelled(samples_);
  for (float& sample : levelled) sample *= scale;
  return levelled;
}

float Synth::Peak() const {
  float peak = 0;
  for (float sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

template <class Sample>
void Synth::ForSpan(float start, float length, Sample sample) {
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>(length * kRate);
  for (size_t n = 0; n < count && first + n < samples_.size(); ++n)
    sample(first + n, static_cast<float>(n) / kRate);
}

void Synth::CheckLoopSpan([[maybe_unused]] float start, [[maybe_unused]] float length) const {
  assert(start == 0 && static_cast<size_t>(length * kRate) >= samples_.size() &&
         "each layer of a loop spans all of it, or its edge would be heard every time round");
}

void Synth::CheckWholeCycles([[maybe_unused]] float hz) const {
  [[maybe_unused]] const double cycles = hz * static_cast<double>(samples_.size()) / kRate;
  assert(std::abs(cycles - std::round(cycles)) < 1e-3 &&
         "a loop's frequencies complete whole cycles in its length, or they step at the seam");
}

float Synth::NextNoise() {
  noiseState_ = noiseState_ * 1664525u + 1013904223u;
  return static_cast<float>(noiseState_ >> 8) / 8388608.0f - 1;
}

}  // namespace game::assets
