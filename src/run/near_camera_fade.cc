#include "run/near_camera_fade.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace game {

void NearCameraFade::OnStart() {
  for (engine::MeshRenderer* renderer : engine::MeshRenderersUnder(transform()))
    faded_.push_back({renderer, renderer->color});
}

void NearCameraFade::OnAfterFrame() {
  float shown = 1;
  if (const engine::Camera* camera = engine::Camera::Current()) {
    const engine::Transform& eye = camera->transform();
    const float depth = glm::dot(transform().position() - eye.position(), eye.forward()) - halfLength;
    shown = std::clamp((depth - fadeTo) / (fadeFrom - fadeTo), 0.0f, 1.0f);
  }
  if (shown == shown_) return;
  shown_ = shown;
  for (const Faded& part : faded_) {
    part.renderer->color.w = part.color.w * shown;
    part.renderer->SetEnabled(shown > 0.02f);
  }
}

}  // namespace game
