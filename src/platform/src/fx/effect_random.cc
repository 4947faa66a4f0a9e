#include "platform/fx/effect_random.h"

namespace engine {

float EffectRandom::Value() {
  // xorshift32: three shifts a number, and the same sequence on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

glm::vec3 EffectRandom::Spread(glm::vec3 half) {
  const float x = Range(-half.x, half.x);
  const float y = Range(-half.y, half.y);
  return {x, y, Range(-half.z, half.z)};
}

}  // namespace engine
