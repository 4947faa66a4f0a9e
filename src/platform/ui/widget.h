// The base of everything a canvas shows or a finger can touch. A widget takes its rectangle from the
// RectTransform on its object (or fills its parent's when the object has none).
#pragma once

#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace engine {

class Widget : public Component {
 public:
  Rect screenRect() const;

  // Whether a pointer landing on this widget stops here instead of reaching what lies beneath.
  virtual bool CatchesPointer() const { return false; }
};

}  // namespace engine
