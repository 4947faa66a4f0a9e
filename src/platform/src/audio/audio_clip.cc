/*
 * Holds a clip's 16-bit samples, either given at construction or made by a recipe on first use.
 * Float input is clamped and scaled to 16 bits in both cases, and sample access hides which way
 * the clip was built.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace engine {
namespace {

int16_t ToSample(float value) {
  // A NaN from a synthesis slip is silence rather than an undefined conversion.
  if (std::isnan(value)) return 0;
  // Both ends are symmetric: -1 gives -32767, and 0.5 gives 16383.5, which lrint takes to the even
  // 16384 in the default rounding mode.
  return static_cast<int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

std::vector<int16_t> ToSamples(std::span<const float> values) {
  std::vector<int16_t> samples;
  samples.reserve(values.size());
  for (float value : values) samples.push_back(ToSample(value));
  return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)), made_(true) {
  assert(sampleRate_ > 0 && "a clip needs a positive sample rate, e.g. 44100");
}

AudioClip::AudioClip(std::string name, std::span<const float> samples, int sampleRate)
    : AudioClip(std::move(name), ToSamples(samples), sampleRate) {}

AudioClip::AudioClip(std::string name, int sampleRate, Recipe recipe)
    : name_(std::move(name)), sampleRate_(sampleRate), recipe_(std::move(recipe)) {
  assert(sampleRate_ > 0 && "a clip needs a positive sample rate, e.g. 44100");
}

std::span<const int16_t> AudioClip::samples() const {
  if (made()) return samples_;
  // Threads that arrive together wait here while one of them runs the recipe.
  std::call_once(making_, [this] {
    samples_ = ToSamples(recipe_());
    recipe_ = nullptr;  // what it held is of no more use
    // Stored last, so a thread that acquires true also sees the filled samples_.
    made_.store(true, std::memory_order_release);
  });
  return samples_;
}

}  // namespace engine
