// A sound the game can play: mono 16-bit samples at a sample rate. The game's clips are synthesised
// in code, so a clip is made from floats or from 16-bit samples and shared by every source that
// plays it; backends key their uploaded copies on it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate);
  // Floats in [-1, 1]; louder ones are clipped, as a mixer would.
  AudioClip(std::string name, std::span<const float> samples, int sampleRate);

  const std::string& name() const { return name_; }
  std::span<const int16_t> samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  // Seconds at pitch 1.
  double length() const { return static_cast<double>(samples_.size()) / sampleRate_; }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int sampleRate_;
};

}  // namespace engine
