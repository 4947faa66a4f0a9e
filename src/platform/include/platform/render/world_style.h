// How the 3D world is lit and hazed: one sun, an ambient fill, a sky that fades from the camera's
// background colour overhead to a pale haze at the horizon, and fog into that haze. Fog that closes
// in before the road's far end hides where it is laid, and things rushing out of it read as speed.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct WorldStyle {
  // Towards the sun: high, a little right and behind the camera, so the faces the chase camera sees
  // (tops and backs) catch the light and the sides tell apart.
  glm::vec3 sunDirection = glm::normalize(glm::vec3(0.35f, 0.85f, -0.45f));
  glm::vec3 sunColor{1.0f, 0.95f, 0.86f};
  // Ambient light from the sky above and bounced off the ground below: a face's share of each goes
  // by how far it looks up, so tops stay cool and bright and bellies warm and dim.
  glm::vec3 skyAmbient{0.42f, 0.48f, 0.60f};
  glm::vec3 groundAmbient{0.30f, 0.27f, 0.22f};
  // The horizon is the camera's background colour mixed this far towards the haze.
  glm::vec3 hazeColor{0.93f, 0.91f, 0.86f};
  float hazeAmount = 0.6f;
  // World units from the camera; fog never ends beyond the camera's far clip.
  float fogStart = 35;
  float fogEnd = 200;
};

}  // namespace engine
