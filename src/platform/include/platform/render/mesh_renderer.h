// Shows a shared mesh at its object's placement in one flat colour, lit by the scene's sun.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/instance_list.h"

namespace engine {

class Mesh;
class Transform;

class MeshRenderer : public Component, public InstanceList<MeshRenderer> {
 public:
  MeshRenderer() : InstanceList(this) {}

  const Mesh* mesh = nullptr;
  glm::vec4 color{1, 1, 1, 1};
  // Emissive surfaces (flames, lights) ignore the lighting.
  bool unlit = false;
  // Left out beyond this distance from the camera, where fog has all but hidden it; 0 draws it at any.
  float drawDistance = 0;
  // What the player must not lose from sight behind what the view follows: a `revealed` mesh shows
  // faintly through every `revealsBehind` mesh that stands well in front of it.
  bool revealed = false;
  bool revealsBehind = false;
};

// Every mesh renderer on a transform's object and below it, hidden ones too, depth first.
std::vector<MeshRenderer*> MeshRenderersUnder(const Transform& root);

}  // namespace engine
