// Throws a system's particles from its own object while that object is active: a steady stream at a
// rate, and a burst each time the object comes back on. The game shows and hides effect objects as
// it always has; this makes them smoke, flame or explode.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/fx/particle_burst.h"

namespace engine {

class ParticleSystem;

class ParticleEmitter : public Component {
 public:
  ParticleSystem* system = nullptr;
  // A steady stream of these, so many a second; none when the rate is 0.
  ParticleBurst stream;
  float rate = 0;
  // Thrown all at once on the first frame the object is active after being hidden.
  std::vector<ParticleBurst> onset;
  // Scales the stream's rate (a throttle, a speed); 1 unless the game sets it.
  float intensity = 1;

  void OnFrame() override;

 private:
  int64_t lastFrame_ = -2;
  float owed_ = 0;  // particles due but not yet thrown, as a fraction
};

}  // namespace engine
