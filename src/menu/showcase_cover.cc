/*
 * Applies the screen's state to the renderers collected at start, only in frames where it changes.
 */
#include "menu/showcase_cover.h"

#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace game {

void ShowcaseCover::OnStart() {
  models_ = engine::MeshRenderersUnder(transform());
}

void ShowcaseCover::OnAfterFrame() {
  // No screen set counts as not up.
  const bool hide = screen && screen->activeInHierarchy();
  if (hide == hidden_) return;
  hidden_ = hide;
  for (engine::MeshRenderer* model : models_) model->SetEnabled(!hide);
}

}  // namespace game
