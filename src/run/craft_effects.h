// What the craft throws off as it flies: its exhaust growing with the throttle, sparks at a near miss,
// a burst at every pickup and a fireball with debris when it crashes. It only looks at the run (its
// counters and flags) and draws from the effects' own random numbers, so a run ends as it would
// without it.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/fx/particle_burst.h"

namespace engine {
class ParticleEmitter;
class ParticleSystem;
}  // namespace engine

namespace game {

class CraftEffects : public engine::Component {
 public:
  // Carried by the craft (sparks, pickup bursts) and by the road (what is left behind).
  engine::ParticleSystem* carried = nullptr;
  engine::ParticleSystem* road = nullptr;
  // Found by this name under the road mover, unless set.
  const char* roadEffectsName = "RoadEffects";
  // The emitters that throw into the road's system, pointed at it once it is found.
  std::vector<engine::ParticleEmitter*> roadEmitters;
  engine::ParticleEmitter* exhaust = nullptr;

  engine::ParticleBurst nearMiss, coin, pickup, crashFire, crashDebris;

  void OnStart() override;
  void OnAfterFrame() override;

 private:
  int nearMisses_ = 0, coins_ = 0, stars_ = 0, health_ = 0;
  float nitro_ = 0;
  bool crashed_ = false;
};

}  // namespace game
