// A sound the game can play: mono 16-bit samples at a sample rate. The game's clips are synthesised
// in code, so a clip is made from floats or from 16-bit samples and shared by every source that
// plays it; backends key their uploaded copies on it. A clip may also be given the recipe for its
// samples instead, which runs the first time anything asks for them, so a game need not wait at
// start-up for sounds it has not played yet.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Samples as floats in [-1, 1]; louder ones are clipped, as a mixer would.
  using Recipe = std::function<std::vector<float>()>;

  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate);
  AudioClip(std::string name, std::span<const float> samples, int sampleRate);
  // Made from `recipe` on first use, once, whichever thread asks first.
  AudioClip(std::string name, int sampleRate, Recipe recipe);

  const std::string& name() const { return name_; }
  std::span<const int16_t> samples() const;
  int sampleRate() const { return sampleRate_; }
  // Seconds at pitch 1.
  double length() const { return static_cast<double>(samples().size()) / sampleRate_; }

  // Whether the samples exist yet; Make() makes them now, between frames, before they are heard.
  bool made() const { return made_.load(std::memory_order_acquire); }
  void Make() const { samples(); }

 private:
  std::string name_;
  int sampleRate_;
  mutable Recipe recipe_;
  mutable std::vector<int16_t> samples_;
  mutable std::once_flag making_;
  mutable std::atomic<bool> made_{false};
};

}  // namespace engine
