#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"

namespace engine {

glm::mat4 Camera::ViewMatrix() const {
  // The world is x right, y up, z forward; GL's view space looks down -z with x right. The rows are
  // the camera's axes, so the mirror between the two conventions lives here and only here (the
  // renderer flips its front-face winding to match).
  const Transform& t = transform();
  const glm::vec3 right = t.right(), up = t.up(), forward = t.forward(), eye = t.position();
  glm::mat4 view(1);
  for (int column = 0; column < 3; ++column) {
    view[column][0] = right[column];
    view[column][1] = up[column];
    view[column][2] = -forward[column];
  }
  view[3][0] = -glm::dot(right, eye);
  view[3][1] = -glm::dot(up, eye);
  view[3][2] = glm::dot(forward, eye);
  return view;
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Camera::Ray Camera::ScreenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const {
  const glm::mat4 inverse = glm::inverse(ProjectionMatrix(screenSize.x / screenSize.y) * ViewMatrix());
  const float x = 2 * screenPoint.x / screenSize.x - 1;
  const float y = 1 - 2 * screenPoint.y / screenSize.y;
  const glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1, 1);
  const glm::vec4 farPoint = inverse * glm::vec4(x, y, 1, 1);
  const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
  const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
  return {from, glm::normalize(to - from)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint, glm::vec2 screenSize) const {
  const glm::vec4 clip =
      ProjectionMatrix(screenSize.x / screenSize.y) * ViewMatrix() * glm::vec4(worldPoint, 1);
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return {(ndc.x + 1) / 2 * screenSize.x, (1 - ndc.y) / 2 * screenSize.y, clip.w};
}

Camera* Camera::Current() {
  Camera* best = nullptr;
  for (Camera* camera : All()) {
    if (!camera->isActiveAndEnabled()) continue;
    if (!best || camera->depth > best->depth) best = camera;
  }
  return best;
}

}  // namespace engine
