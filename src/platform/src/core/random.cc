#include "platform/core/random.h"

#include "platform/core/context.h"

namespace engine {
namespace {

// PCG32 (XSH RR): small state, good statistics, identical on every platform. Each context draws
// from its own, so a game's numbers do not depend on another running beside it.
struct Generator {
  uint64_t state = 0x853c49e6748fea9bULL;
};
uint64_t& GeneratorState() {
  return Context::Current().Get<Generator>().state;
}

constexpr uint64_t kIncrement = 0xda3e39cb94b95bdbULL;
constexpr uint64_t kMultiplier = 6364136223846793005ULL;

}  // namespace

void Random::Seed(uint64_t seed) {
  GeneratorState() = 0;
  Next();
  GeneratorState() += seed;
  Next();
}

uint64_t Random::State() {
  return GeneratorState();
}

void Random::SetState(uint64_t newState) {
  GeneratorState() = newState;
}

uint32_t Random::Next() {
  uint64_t& state = GeneratorState();
  const uint64_t old = state;
  state = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw;
  do draw = Next();
  while (draw >= limit);
  return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Value() {
  return static_cast<float>(static_cast<double>(Next()) / 4294967295.0);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

}  // namespace engine
