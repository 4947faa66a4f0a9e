// A smooth curve through (time, value) keys with flat tangents, used for speed-dependent
// acceleration and agility. Outside the keys it holds the end values.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
};

class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys);

  // Keeps the keys ordered by time.
  void AddKey(float time, float value);
  void Clear() { keys_.clear(); }
  float Evaluate(float time) const;
  std::span<const Keyframe> keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
