/*
 * Keeps keyframes sorted by time and eases between neighbours, holding the end values outside
 * their range.
 */
#include "platform/core/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& key : keys) AddKey(key.time, key.value);
}

void Curve::AddKey(float time, float value) {
  // A key with a time already present goes after the existing one.
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                                   [](float t, const Keyframe& key) { return t < key.time; });
  keys_.insert(at, Keyframe{time, value});
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  // The early returns leave a key on each side, with a.time <= time < b.time, so the division
  // below is never by zero.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float s = (time - a.time) / (b.time - a.time);
  // The slope is zero at both keys: from value 0 at time 0 to 10 at time 2, time 0.5 gives s =
  // 0.25 and the result 1.5625.
  return a.value + (b.value - a.value) * (3 * s * s - 2 * s * s * s);
}

}  // namespace engine
