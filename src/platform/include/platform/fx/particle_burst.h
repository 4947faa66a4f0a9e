// How a handful of particles start and age: where around the point they are thrown from, how fast
// and for how long, how they grow and fade, and whether they tumble as chunks or face the camera as
// puffs. Effects are tables of these.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct ParticleBurst {
  int count = 1;
  // Half the size of the box they start in, around the point.
  glm::vec3 spread{0};
  glm::vec3 velocity{0};
  // Added to the velocity, each axis in [-v, v).
  glm::vec3 velocitySpread{0};
  // Straight away from the point, up to this fast: what makes a burst round.
  float outward = 0;
  float lifeMin = 1, lifeMax = 1;
  float sizeStart = 0.2f, sizeEnd = 0.2f;
  glm::vec4 colorStart{1}, colorEnd{1};
  // Downward, in units a second squared.
  float gravity = 0;
  // The share of its speed a particle loses each second.
  float drag = 0;
  // Chunks tumble and take the light (debris); puffs face the camera (flame, smoke, sparks).
  bool chunk = false;
  // Glows whatever the sun does (flame, sparks).
  bool unlit = true;
};

}  // namespace engine
