// The root of a screen-space UI tree: the HUD, the control overlay, each menu screen. It covers the
// whole screen and scales the layout authored for the reference resolution to the screen it runs on.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/reference_scale.h"
#include "platform/ui/rect.h"

namespace engine {

class Canvas : public Component {
 public:
  // Sizes and offsets under this canvas are authored in these units.
  glm::vec2 referenceResolution = kReferenceResolution;
  // Canvases with a higher order draw on top and get the pointer first; equal orders stack in
  // creation order.
  int sortOrder = 0;

  ~Canvas() override;

  // Pixels per reference unit. The smaller of the two axis ratios, so the whole reference layout fits
  // on any screen and a wider (or taller) screen only adds room between edge-anchored widgets.
  float scaleFactor() const;
  Rect screenRect() const;

  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace engine
