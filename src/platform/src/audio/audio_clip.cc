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
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
  assert(sampleRate_ > 0 && "a clip needs a positive sample rate, e.g. 44100");
}

AudioClip::AudioClip(std::string name, std::span<const float> samples, int sampleRate)
    : AudioClip(std::move(name), ToSamples(samples), sampleRate) {}

}  // namespace engine
