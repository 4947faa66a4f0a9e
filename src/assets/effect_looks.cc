#include "assets/effect_looks.h"

namespace game::assets::effects {
namespace {

using engine::ParticleBurst;

constexpr glm::vec4 kFlameCore{1, 0.72f, 0.2f, 1}, kFlameEdge{0.75f, 0.1f, 0.02f, 0.1f};
constexpr glm::vec4 kSmokeDark{0.22f, 0.22f, 0.24f, 0.6f}, kSmokeThin{0.5f, 0.5f, 0.52f, 0};

// Flame that blows out round from a point and dies into dark red.
ParticleBurst Fireball(int count, float outward, float sizeStart, float sizeEnd, float lifeMax) {
  ParticleBurst burst;
  burst.count = count;
  burst.spread = glm::vec3(0.6f);
  burst.outward = outward;
  burst.drag = 3;
  burst.lifeMin = lifeMax * 0.5f;
  burst.lifeMax = lifeMax;
  burst.sizeStart = sizeStart;
  burst.sizeEnd = sizeEnd;
  burst.colorStart = kFlameCore;
  burst.colorEnd = kFlameEdge;
  return burst;
}

// Dark chunks thrown up and out that fall back under gravity, tumbling in the sun.
ParticleBurst Debris(int count, float outward, float size) {
  ParticleBurst burst;
  burst.count = count;
  burst.spread = glm::vec3(0.5f);
  burst.velocity = {0, 4, 0};
  burst.outward = outward;
  burst.gravity = 18;
  burst.lifeMin = 0.8f;
  burst.lifeMax = 1.4f;
  burst.sizeStart = size;
  burst.sizeEnd = size * 0.8f;
  burst.colorStart = burst.colorEnd = {0.2f, 0.2f, 0.22f, 1};
  burst.chunk = true;
  burst.unlit = false;
  return burst;
}

// Small bright points flung out, for sparks and glitter.
ParticleBurst Glitter(int count, float outward, float size, glm::vec4 start, glm::vec4 end) {
  ParticleBurst burst;
  burst.count = count;
  burst.spread = glm::vec3(0.2f);
  burst.outward = outward;
  burst.drag = 2;
  burst.lifeMin = 0.25f;
  burst.lifeMax = 0.5f;
  burst.sizeStart = size;
  burst.sizeEnd = size * 0.15f;
  burst.colorStart = start;
  burst.colorEnd = end;
  return burst;
}

// A jet behind the craft, streaming back from where it is thrown.
ParticleBurst Jet(float speed, float life, float size, glm::vec4 start, glm::vec4 end) {
  ParticleBurst burst;
  burst.spread = glm::vec3(0.04f);
  burst.velocity = {0, 0, -speed};
  burst.velocitySpread = {0.5f, 0.5f, speed * 0.1f};
  burst.lifeMin = life * 0.6f;
  burst.lifeMax = life;
  burst.sizeStart = size;
  burst.sizeEnd = size * 0.2f;
  burst.colorStart = start;
  burst.colorEnd = end;
  return burst;
}

}  // namespace

ParticleBurst JetExhaust() {
  return Jet(7, 0.12f, 0.13f, {1, 0.85f, 0.45f, 1}, {1, 0.3f, 0.05f, 0.3f});
}

ParticleBurst PropellerExhaust() {
  ParticleBurst burst = Jet(4, 0.3f, 0.06f, {0.45f, 0.45f, 0.48f, 0.35f}, {0.7f, 0.7f, 0.72f, 0});
  burst.velocity.y = 0.3f;
  burst.sizeEnd = 0.16f;
  burst.unlit = false;
  return burst;
}

// Short, thin and see-through: the chase camera sits a few units behind the exhaust and closes in
// under nitro, so a longer or fuller flame streams between it and the craft and hides the craft.
// This one dies about a third of a craft's length behind the nozzle and fades out as it goes.
ParticleBurst NitroFlame() {
  return Jet(10, 0.14f, 0.14f, {0.8f, 0.92f, 1, 0.75f}, {0.2f, 0.45f, 1, 0});
}

ParticleBurst Smoke() {
  ParticleBurst burst;
  burst.spread = glm::vec3(0.3f);
  burst.velocity = {0, 2.2f, 0};
  burst.velocitySpread = {0.8f, 0.5f, 0.8f};
  burst.drag = 0.5f;
  burst.lifeMin = 1;
  burst.lifeMax = 1.6f;
  burst.sizeStart = 0.5f;
  burst.sizeEnd = 2;
  burst.colorStart = kSmokeDark;
  burst.colorEnd = kSmokeThin;
  burst.unlit = false;
  return burst;
}

ParticleBurst HitFire() {
  return Fireball(20, 6, 0.6f, 1.5f, 0.7f);
}

ParticleBurst HitDebris() {
  return Debris(12, 9, 0.16f);
}

ParticleBurst HitSmoke() {
  ParticleBurst burst = Smoke();
  burst.count = 5;
  burst.outward = 2;
  burst.sizeStart = 0.6f;
  burst.sizeEnd = 1.8f;
  return burst;
}

ParticleBurst CrashFire() {
  return Fireball(30, 8, 0.8f, 2, 0.9f);
}

ParticleBurst CrashDebris() {
  return Debris(20, 12, 0.22f);
}

ParticleBurst NearMissSparks() {
  ParticleBurst burst = Glitter(16, 9, 0.09f, {1, 1, 0.8f, 1}, {1, 0.6f, 0.1f, 1});
  burst.velocity = {0, 1, -4};
  burst.gravity = 12;
  return burst;
}

ParticleBurst CoinGlitter() {
  return Glitter(10, 4, 0.14f, {1, 0.9f, 0.3f, 1}, {1, 0.7f, 0.1f, 0.3f});
}

ParticleBurst PickupGlitter() {
  return Glitter(22, 6, 0.18f, {1, 1, 0.9f, 1}, {1, 0.85f, 0.3f, 0.2f});
}

}  // namespace game::assets::effects
