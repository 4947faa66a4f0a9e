/*
 * Simulates and draws a bounded set of short-lived particles. Emit() adds them, OnFrame() ages and
 * moves them, and Draw() turns each into one mesh instance. Positions and velocities are in the
 * space of the system's transform: Emit() converts the world point once and Draw() converts back,
 * so living particles move along with the system.
 */
#include "platform/fx/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/mesh.h"
#include "render/world_renderer.h"

namespace engine {
namespace {

// A flat hexagon of radius 1, cut into four triangles that fan out from corner 0.
Mesh MakePuff() {
  Mesh mesh;
  mesh.name = "particlePuff";
  glm::vec3 corners[6];
  for (int i = 0; i < 6; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / 6;
    corners[i] = {std::cos(angle), std::sin(angle), 0};
  }
  // Wound so that the face looks along -z, towards the view it is turned to.
  for (int i = 1; i < 5; ++i) mesh.AddTriangle(corners[0], corners[i + 1], corners[i]);
  return mesh;
}

// A tetrahedron on four alternating corners of a cube. The factor 0.6 puts them about 1.04 from
// the centre, close to the puff's radius of 1, so a size means much the same for both.
Mesh MakeChunk() {
  Mesh mesh;
  mesh.name = "particleChunk";
  const glm::vec3 corners[4] = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
  for (int skip = 0; skip < 4; ++skip) {
    glm::vec3 face[3];
    for (int i = 0, n = 0; i < 4; ++i)
      if (i != skip) face[n++] = corners[i] * 0.6f;
    // Every face looks away from the corner it leaves out.
    if (glm::dot(glm::cross(face[1] - face[0], face[2] - face[0]), face[0] - corners[skip] * 0.6f) < 0)
      std::swap(face[1], face[2]);
    mesh.AddTriangle(face[0], face[1], face[2]);
  }
  return mesh;
}

}  // namespace

ParticleSystem::ParticleSystem(size_t capacity) : InstanceList(this), capacity_(capacity) {
  // Emit() stops at the capacity, so adding never has to move the storage.
  particles_.reserve(capacity_);
}

const Mesh& ParticleSystem::PuffMesh() {
  // Built on first use and shared by all systems.
  static const Mesh mesh = MakePuff();
  return mesh;
}

const Mesh& ParticleSystem::ChunkMesh() {
  static const Mesh mesh = MakeChunk();
  return mesh;
}

// When the system is full, the rest of the count is dropped and no living particle is replaced.
void ParticleSystem::Emit(const ParticleBurst& burst, glm::vec3 worldPoint, int count) {
  const glm::vec3 origin = transform().InverseTransformPoint(worldPoint);
  for (int i = 0; i < count && particles_.size() < capacity_; ++i) {
    Particle particle;
    const glm::vec3 offset = random_.Spread(burst.spread);
    particle.position = origin + offset;
    particle.velocity = burst.velocity + random_.Spread(burst.velocitySpread);
    if (burst.outward > 0) {
      glm::vec3 away = random_.Spread(glm::vec3(1));
      const float length = glm::length(away);
      // A vector too short to normalise reliably is replaced by straight up.
      away = length > 1e-3f ? away / length : glm::vec3(0, 1, 0);
      particle.velocity += away * random_.Range(0.3f, 1.0f) * burst.outward;
    }
    particle.age = 0;
    // Keeps life above zero, since SizeAt() and ColorAt() divide by it.
    particle.life = std::max(random_.Range(burst.lifeMin, burst.lifeMax), 1e-3f);
    particle.spin = random_.Range(0, glm::two_pi<float>());
    particle.spinRate = random_.Range(-8, 8);
    // The particle keeps its own copy, so later changes to the burst affect only new ones.
    particle.look = burst;
    particles_.push_back(particle);
  }
}

void ParticleSystem::Advance(float dt) {
  if (dt <= 0) return;
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.velocity.y -= particle.look.gravity * dt;
    // Held at zero so that strong drag stops a particle instead of reversing it: drag 5 over 0.25
    // seconds would give a factor of -0.25.
    particle.velocity *= std::max(1 - particle.look.drag * dt, 0.0f);
    particle.position += particle.velocity * dt;
    particle.spin += particle.spinRate * dt;
  }
  // Order among particles does not show, so the dead are dropped by moving the last into their place.
  for (size_t i = 0; i < particles_.size();) {
    if (particles_[i].age < particles_[i].life) {
      ++i;
      continue;
    }
    // The index stays put, so the particle moved here is tested as well.
    particles_[i] = particles_.back();
    particles_.pop_back();
  }
}

void ParticleSystem::OnFrame() {
  Advance(Time::deltaTime());
}

// Linear over the particle's life: from 1 to 3, the size is 2 at half its life.
float ParticleSystem::SizeAt(const Particle& particle) {
  const float t = std::clamp(particle.age / particle.life, 0.0f, 1.0f);
  return particle.look.sizeStart + (particle.look.sizeEnd - particle.look.sizeStart) * t;
}

glm::vec4 ParticleSystem::ColorAt(const Particle& particle) {
  const float t = std::clamp(particle.age / particle.life, 0.0f, 1.0f);
  return glm::mix(particle.look.colorStart, particle.look.colorEnd, t);
}

void ParticleSystem::Draw(WorldRenderer& into, const Transform& eye) const {
  const glm::vec3 viewRight = eye.right(), viewUp = eye.up(), viewForward = eye.forward();
  const glm::vec3 eyeAt = eye.position();
  for (const Particle& particle : particles_) {
    const float size = SizeAt(particle);
    glm::vec4 color = ColorAt(particle);
    const glm::vec3 at = transform().TransformPoint(particle.position);
    // Distance ahead of the eye, less the particle's size. At size 1 the particle is invisible at
    // 0 and reaches its full alpha at 5, so it fades out before the view passes through it; those
    // behind the eye get alpha 0 and are skipped.
    const float depth = glm::dot(at - eyeAt, viewForward) - size;
    color.w *= std::clamp(depth / (2 + 3 * size), 0.0f, 1.0f);
    if (size <= 0 || color.w <= 0.01f) continue;
    glm::mat4 model(1);
    if (particle.look.chunk) {
      // Chunks tumble about one fixed axis and do not face the eye.
      model = glm::rotate(glm::mat4(1), particle.spin, glm::normalize(glm::vec3(1, 0.7f, 0.3f)));
      for (int axis = 0; axis < 3; ++axis) model[axis] *= size;
    } else {
      // Turned about the view's axis as well, so overlapping puffs do not line up into a pattern.
      const float c = std::cos(particle.spin), s = std::sin(particle.spin);
      // The mesh's x and y follow the view's right and up, turned by the spin, and its z points
      // away from the eye, so the -z face looks back at it.
      model[0] = glm::vec4((c * viewRight + s * viewUp) * size, 0);
      model[1] = glm::vec4((c * viewUp - s * viewRight) * size, 0);
      model[2] = glm::vec4(viewForward * size, 0);
    }
    // Only the position passes through the system's transform; its rotation and scale do not turn
    // or resize the particle itself.
    model[3] = glm::vec4(at, 1);
    into.Add(particle.look.chunk ? ChunkMesh() : PuffMesh(),
             {model, color, particle.look.unlit ? 1.0f : 0.0f}, size);
  }
}

}  // namespace engine
