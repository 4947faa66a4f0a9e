#include "platform/ui/canvas.h"

#include <algorithm>
#include <cassert>

#include "platform/core/reference_scale.h"
#include "platform/ui/ui_system.h"

namespace engine {

Canvas::~Canvas() {
  // Reached with the canvas still listed only when a whole scene is torn down, its objects going in
  // no particular order, so nothing beneath it may be touched.
  if (UiSystem::Exists()) UiSystem::Get().ForgetCanvas(*this);
}

float Canvas::scaleFactor() const {
  assert(referenceResolution.x > 0 && referenceResolution.y > 0 &&
         "give the canvas a positive reference resolution, e.g. 1920x1080");
  const glm::vec2 screen = UiSystem::Get().screenSize();
  return ReferenceScale(screen, referenceResolution);
}

Rect Canvas::screenRect() const {
  const glm::vec2 screen = UiSystem::Get().screenSize();
  return {0, 0, screen.x, screen.y};
}

// Game logic tests build canvases with no screen to show them on; there is then nothing to join.
void Canvas::OnActivated() {
  if (UiSystem::Exists()) UiSystem::Get().AddCanvas(*this);
}

void Canvas::OnDeactivated() {
  if (UiSystem::Exists()) UiSystem::Get().RemoveCanvas(*this);
}

}  // namespace engine
