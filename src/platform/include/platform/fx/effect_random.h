// Random numbers for what is only looked at (sparks, smoke, debris): a generator of each effect's own,
// so that however many particles a frame throws, the game's rules draw the same numbers as before
// and a seeded run or a replay ends exactly as it did.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

namespace engine {

class EffectRandom {
 public:
  explicit EffectRandom(uint32_t seed = 0x9e3779b9u) { Seed(seed); }
  // A zero state would stick at zero.
  void Seed(uint32_t seed) { state_ = seed ? seed : 0x9e3779b9u; }
  // A float in [0, 1).
  float Value();
  // A float in [min, max).
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // Each axis in [-half, half).
  glm::vec3 Spread(glm::vec3 half);

 private:
  uint32_t state_;
};

}  // namespace engine
