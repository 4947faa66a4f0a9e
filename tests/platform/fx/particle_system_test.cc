#include "platform/fx/particle_system.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/fx/particle_emitter.h"
#include "support/headless_fixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing_support::HeadlessTest {
 protected:
  ParticleSystem& Make(const char* name, size_t capacity = 64) {
    return scene().CreateObject(name).AddComponent<ParticleSystem>(capacity);
  }
  static ParticleBurst Burst(int count, float life) {
    ParticleBurst burst;
    burst.count = count;
    burst.spread = glm::vec3(1);
    burst.outward = 3;
    burst.lifeMin = burst.lifeMax = life;
    return burst;
  }
};

// However many particles are thrown, the rules' random numbers are untouched, and two systems given
// the same seed throw the same particles: a replay draws the same effects.
TEST_F(ParticleSystemTest, EffectsDrawFromTheirOwnRandomNumbers) {
  Random::Seed(42);
  const uint64_t rules = Random::State();
  ParticleSystem& first = Make("First");
  ParticleSystem& second = Make("Second");
  first.Reseed(7);
  second.Reseed(7);
  first.Emit(Burst(20, 1), {1, 2, 3});
  second.Emit(Burst(20, 1), {1, 2, 3});
  EXPECT_EQ(Random::State(), rules);
  ASSERT_EQ(first.particles().size(), 20u);
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(first.particles()[i].position, second.particles()[i].position);
    EXPECT_EQ(first.particles()[i].velocity, second.particles()[i].velocity);
  }
}

// A full pool drops the burst's extra particles instead of growing, and the dead make room again.
TEST_F(ParticleSystemTest, AFullPoolLosesTheExtraParticlesAndTheDeadMakeRoom) {
  ParticleSystem& system = Make("Pool", 16);
  system.Emit(Burst(10, 0.5f), {});
  system.Emit(Burst(10, 2), {});
  EXPECT_EQ(system.particles().size(), 16u);
  EXPECT_EQ(system.particles().capacity(), 16u);
  system.Advance(1);
  EXPECT_EQ(system.particles().size(), 6u) << "the short-lived ten are gone";
  system.Emit(Burst(10, 2), {});
  EXPECT_EQ(system.particles().size(), 16u);
}

// Particles live in their system's space: one carried by the road keeps its smoke where it was thrown
// on the road as the road moves.
TEST_F(ParticleSystemTest, ParticlesAreCarriedByTheirSystemsObject) {
  ParticleSystem& system = Make("Carried");
  ParticleBurst still;
  system.Emit(still, {0, 1, 5});
  system.transform().SetPosition({0, 0, -10});
  EXPECT_EQ(system.transform().TransformPoint(system.particles()[0].position), glm::vec3(0, 1, -5));
}

struct AgeCase {
  float age;
  float size;
  float alpha;
};

class ParticleAgeTest : public testing::TestWithParam<AgeCase> {};

// A particle grows and fades from its burst's start to its end over its life, and stays at the end.
TEST_P(ParticleAgeTest, SizeAndColourFollowTheAge) {
  ParticleSystem::Particle particle{};
  particle.life = 2;
  particle.age = GetParam().age;
  particle.look.sizeStart = 1;
  particle.look.sizeEnd = 3;
  particle.look.colorStart = {1, 1, 1, 1};
  particle.look.colorEnd = {1, 1, 1, 0};
  EXPECT_FLOAT_EQ(ParticleSystem::SizeAt(particle), GetParam().size);
  EXPECT_FLOAT_EQ(ParticleSystem::ColorAt(particle).w, GetParam().alpha);
}

INSTANTIATE_TEST_SUITE_P(Ages, ParticleAgeTest,
                         testing::Values(AgeCase{0, 1, 1}, AgeCase{1, 2, 0.5f}, AgeCase{2, 3, 0},
                                         AgeCase{5, 3, 0}));

// An emitter streams at its rate while its object is shown and throws its onset each time the object
// comes back on; hidden, it throws nothing.
TEST_F(ParticleSystemTest, AnEmitterStreamsWhileShownAndBurstsWhenShownAgain) {
  ParticleSystem& system = Make("Target", 512);
  GameObject& effect = scene().CreateObject("Effect");
  auto& emitter = effect.AddComponent<ParticleEmitter>();
  emitter.system = &system;
  emitter.stream.lifeMin = emitter.stream.lifeMax = 100;
  emitter.rate = 30;
  emitter.onset = {Burst(5, 100)};
  Step();  // the start
  system.Clear();
  StepSeconds(1);
  EXPECT_NEAR(static_cast<double>(system.particles().size()), 30.0, 1.0);

  effect.SetActive(false);
  system.Clear();
  StepSeconds(1);
  EXPECT_TRUE(system.particles().empty());
  effect.SetActive(true);
  Step();
  EXPECT_EQ(system.particles().size(), 5u) << "the onset, and half a stream particle owed";
}

}  // namespace
}  // namespace engine
