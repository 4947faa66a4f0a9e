// Where a widget sits on its canvas: anchored to a share of its parent's rectangle, offset and sized
// in the canvas's reference units, so one layout serves every screen shape. The object's Transform is
// not used by the UI.
//
// Layout space is y down, like the screen: anchor (0, 0) is the parent's top-left corner, (1, 1) its
// bottom-right, and a positive anchoredPosition.y moves the widget down. The anchors give a box in
// the parent (a point when anchorMin equals anchorMax); the rectangle is that box grown by sizeDelta,
// with its pivot placed at the box's own pivot point shifted by anchoredPosition.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace engine {

class GameObject;

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0, 0};
  glm::vec2 sizeDelta{100, 100};

  // This rectangle inside the parent's, with offsets in reference units turned into pixels by scale.
  Rect Place(const Rect& parent, float scale) const;
  Rect screenRect() const { return ScreenRectOf(gameObject()); }

  // The screen rectangle of any object under a canvas: a canvas covers the screen, an object with a
  // RectTransform is placed in its parent's rectangle, and a plain grouping object fills its parent's.
  static Rect ScreenRectOf(const GameObject& object);
  // The rectangle of an object that is not a canvas, given its parent's.
  static Rect PlaceObject(const GameObject& object, const Rect& parent, float scale);
};

}  // namespace engine
