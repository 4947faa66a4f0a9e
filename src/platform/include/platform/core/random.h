// Seedable random numbers for spawning and traffic. One generator for the whole game (the current
// context's), so a seeded headless run repeats exactly; the ranges are computed here rather than by the
// standard distributions, whose results differ between standard libraries.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // An integer in [min, max); min when max <= min.
  static int Range(int min, int max);
  // A float in [min, max], both ends included.
  static float Range(float min, float max);
  // A float in [0, 1].
  static float Value();
  // The generator's whole state, so a replay can start where a recorded session started.
  static uint64_t State();
  static void SetState(uint64_t state);

 private:
  static uint32_t Next();
};

}  // namespace engine
