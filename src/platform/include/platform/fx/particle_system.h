// A pool of particles living in its object's space, so a system carried by the road leaves its smoke
// on the road and one carried by the craft keeps its flame at the tail. Fixed capacity, filled in
// place: a burst that finds the pool full loses its extra particles rather than allocate. Each frame
// it ages and moves them; the renderer draws them all in one instanced call a shape.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/instance_list.h"
#include "platform/fx/effect_random.h"
#include "platform/fx/particle_burst.h"

namespace engine {

class Mesh;
class Transform;
class WorldRenderer;

class ParticleSystem : public Component, public InstanceList<ParticleSystem> {
 public:
  static constexpr size_t kDefaultCapacity = 512;

  struct Particle {
    glm::vec3 position;  // in the system's space
    glm::vec3 velocity;
    float age, life;
    float spin, spinRate;
    // Copied, so a particle outlives the effect that threw it.
    ParticleBurst look;
  };

  explicit ParticleSystem(size_t capacity = kDefaultCapacity);

  // Throws a burst's particles from a point in the world.
  void Emit(const ParticleBurst& burst, glm::vec3 worldPoint, int count);
  void Emit(const ParticleBurst& burst, glm::vec3 worldPoint) { Emit(burst, worldPoint, burst.count); }
  void Clear() { particles_.clear(); }
  void Reseed(uint32_t seed) { random_.Seed(seed); }

  // Ages and moves every particle by the frame's time; the dead ones go.
  void Advance(float dt);
  void OnFrame() override;

  // Hands every live particle to the renderer, puffs turned to face the eye. Particles fade as they
  // come close to it, so smoke and debris flying past the camera never fill the screen.
  void Draw(WorldRenderer& into, const Transform& eye) const;

  const std::vector<Particle>& particles() const { return particles_; }
  size_t capacity() const { return capacity_; }
  // How a particle looks at its age: its size and colour.
  static float SizeAt(const Particle& particle);
  static glm::vec4 ColorAt(const Particle& particle);

  // The shapes, made once: a six-sided disc facing -z and a small tetrahedron.
  static const Mesh& PuffMesh();
  static const Mesh& ChunkMesh();

 private:
  size_t capacity_;
  std::vector<Particle> particles_;
  EffectRandom random_;
};

}  // namespace engine
