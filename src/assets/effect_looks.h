// How the race's effects look, one burst each: the exhausts and the nitro flame streaming from the
// craft, the smoke it trails once hit, the fireballs and debris of a hit and a crash, the sparks of a
// near miss and the glitter of a pickup.
#pragma once

#include "platform/fx/particle_burst.h"

namespace game::assets::effects {

engine::ParticleBurst JetExhaust();
engine::ParticleBurst PropellerExhaust();
engine::ParticleBurst NitroFlame();
engine::ParticleBurst Smoke();
// A hit's fireball, debris and smoke; a crash throws the bigger ones on top.
engine::ParticleBurst HitFire();
engine::ParticleBurst HitDebris();
engine::ParticleBurst HitSmoke();
engine::ParticleBurst CrashFire();
engine::ParticleBurst CrashDebris();
engine::ParticleBurst NearMissSparks();
engine::ParticleBurst CoinGlitter();
engine::ParticleBurst PickupGlitter();

}  // namespace game::assets::effects
