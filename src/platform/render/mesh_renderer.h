// Shows a shared mesh at its object's placement in one flat colour, lit by the scene's sun.
#pragma once

#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/core/instance_list.h"

namespace engine {

class Mesh;

class MeshRenderer : public Component, public InstanceList<MeshRenderer> {
 public:
  MeshRenderer() : InstanceList(this) {}

  const Mesh* mesh = nullptr;
  glm::vec4 color{1, 1, 1, 1};
  // Emissive surfaces (flames, lights) ignore the lighting.
  bool unlit = false;
};

}  // namespace engine
