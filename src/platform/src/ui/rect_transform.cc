/*
 * Works out screen rectangles from anchors, pivot, size and offset. ScreenRectOf climbs to the
 * nearest canvas, then places each object inside its parent's rectangle on the way back down.
 */
#include "platform/ui/rect_transform.h"

#include <cassert>
#include <glm/common.hpp>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace engine {

// With both anchors and the pivot at 0.5, a sizeDelta of 200x100 and scale 2, a 1920x1080 parent
// gives a 400x200 rectangle at 760,440.
Rect RectTransform::Place(const Rect& parent, float scale) const {
  const glm::vec2 boxMin = parent.min() + anchorMin * parent.size();
  const glm::vec2 boxMax = parent.min() + anchorMax * parent.size();
  const glm::vec2 size = boxMax - boxMin + sizeDelta * scale;
  const glm::vec2 pivotAt = glm::mix(boxMin, boxMax, pivot) + anchoredPosition * scale;
  const glm::vec2 origin = pivotAt - pivot * size;
  return {origin.x, origin.y, size.x, size.y};
}

namespace {

struct Placement {
  Rect rect;
  float scale;
};

Placement PlacementOf(const GameObject& object) {
  // A canvas ends the climb, so a RectTransform on the canvas object itself has no effect.
  if (const auto* canvas = object.GetComponent<Canvas>())
    return {canvas->screenRect(), canvas->scaleFactor()};
  const Transform* parent = object.transform().parent();
  assert(parent && "UI objects belong under an object with a Canvas: parent this one there");
  Placement placement = PlacementOf(parent->gameObject());
  placement.rect = RectTransform::PlaceObject(object, placement.rect, placement.scale);
  return placement;
}

}  // namespace

Rect RectTransform::ScreenRectOf(const GameObject& object) {
  return PlacementOf(object).rect;
}

Rect RectTransform::PlaceObject(const GameObject& object, const Rect& parent, float scale) {
  const auto* own = object.GetComponent<RectTransform>();
  // An object without a RectTransform passes its parent's rectangle on unchanged.
  return own ? own->Place(parent, scale) : parent;
}

}  // namespace engine
