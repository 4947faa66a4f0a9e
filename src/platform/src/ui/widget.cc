/*
 * Gives a widget the screen rectangle of its game object.
 */
#include "platform/ui/widget.h"

#include "platform/ui/rect_transform.h"

namespace engine {

Rect Widget::screenRect() const {
  return RectTransform::ScreenRectOf(gameObject());
}

}  // namespace engine
