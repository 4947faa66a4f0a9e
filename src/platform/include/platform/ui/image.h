// A coloured rectangle or a sprite: backgrounds, icons, the pass and fail marks, gauge fills. A gauge
// shows only the part given by fillAmount (Rect::Portion), its sprite cropped the same way.
#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "platform/ui/widget.h"

namespace engine {

class Image : public Widget {
 public:
  Image() : Widget(WidgetKind::Image) {}

  glm::vec4 color{1, 1, 1, 1};
  // A sprite the renderer knows by name; empty draws the plain colour.
  std::string sprite;
  float fillAmount = 1;
  FillDirection fillDirection = FillDirection::LeftToRight;
  // A soft shadow beneath, as under a panel or a button lifted off what lies behind it.
  bool shadow = false;
  // Images let fingers through to what lies beneath unless they block, as a modal backdrop must.
  bool raycastBlocker = false;

  bool CatchesPointer() const override { return raycastBlocker; }
};

}  // namespace engine
