// A viewpoint on the 3D scene. The game switches cameras by enabling and disabling them; the renderer
// draws through the active, enabled camera with the highest depth.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/core/instance_list.h"

namespace engine {

class Camera : public Component, public InstanceList<Camera> {
 public:
  Camera() : InstanceList(this) {}

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 600;
  int depth = 0;
  glm::vec4 backgroundColor{0.55f, 0.72f, 0.9f, 1};

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;

  // Screen pixels are x right, y down from the top-left corner, as pointers arrive.
  struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // unit length
  };
  Ray ScreenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const;
  // Where a world point shows on the screen; z is its depth in front of the camera (negative behind).
  glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint, glm::vec2 screenSize) const;

  // The camera the scene is seen through, or null when none is enabled. Of two at the same depth,
  // the one made first.
  static Camera* Current();
};

}  // namespace engine
