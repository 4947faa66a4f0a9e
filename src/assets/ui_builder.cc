/*
 * Builds a screen's widget tree in code. MakePlaced creates a named child object and turns a Place
 * into its RectTransform; the makers of widgets under a parent start there, add components and
 * return a reference for further changes. Larger widgets are assembled from smaller ones: a slider
 * or joystick gets child images, a button a child label. AddIcon and NamedCaption later search the
 * button's children for that label, so they depend on what MakeButton put there.
 */
#include "assets/ui_builder.h"

#include <algorithm>
#include <cassert>

#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_joystick.h"

namespace game::assets {
namespace {

// The opacity from which a rounded panel casts a shadow.
constexpr float kLiftedAlpha = 0.9f;
constexpr float kLargestKnob = 90;

// A negative pivot.x means that no pivot was given, and the anchor then serves as the pivot. With
// anchor {1, 0} and position {0, 0} the widget's top right corner lands on the parent's, so it
// lies inside without an offset.
engine::GameObject& MakePlaced(std::string name, engine::Transform& parent, const Place& place) {
  engine::GameObject& object = engine::Scene::Get().CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = place.anchor;
  rect.pivot = place.pivot.x < 0 ? place.anchor : place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  // Both sides must be zero; a size of {0, 50} keeps its single anchor point. With the anchors at
  // opposite corners sizeDelta is a difference from the parent's size, so zero fills it exactly.
  if (place.size == glm::vec2(0, 0)) {  // stretched over the parent
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
  }
  return object;
}

}  // namespace

Place FillParent() {
  return {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
}

engine::Canvas& MakeCanvas(std::string name, int sortOrder) {
  auto& canvas = engine::Scene::Get().CreateObject(std::move(name)).AddComponent<engine::Canvas>();
  canvas.sortOrder = sortOrder;
  return canvas;
}

engine::GameObject& MakePanel(std::string name, engine::Transform& parent, const Place& place) {
  return MakePlaced(std::move(name), parent, place);
}

// With the "rounded" sprite, kButton at alpha 0.95 gets a shadow and kPanel at 0.72 does not;
// other sprites get none here at any alpha.
engine::Image& MakeImage(std::string name, engine::Transform& parent, const Place& place, glm::vec4 color,
                         std::string sprite) {
  auto& image = MakePanel(std::move(name), parent, place).AddComponent<engine::Image>();
  image.color = color;
  // A solid panel stands off the screen; a see-through one lies on it.
  image.shadow = sprite == "rounded" && color.w >= kLiftedAlpha;
  // Moved only now, because the shadow test above still reads the string.
  image.sprite = std::move(sprite);
  return image;
}

engine::Label& MakeLabel(std::string name, engine::Transform& parent, const Place& place,
                         std::string_view text, float fontSize, glm::vec4 color,
                         engine::Label::HorizontalAlignment alignment) {
  auto& label = MakePlaced(std::move(name), parent, place).AddComponent<engine::Label>();
  label.SetText(text);
  label.fontSize = fontSize;
  label.color = color;
  label.horizontalAlignment = alignment;
  return label;
}

// An interactable slider needs a real size in its place, because the knob and inset are computed
// from it. A zero size would give a zero knob, which MakePlaced would stretch over the slider.
engine::Slider& MakeSlider(std::string name, engine::Transform& parent, const Place& place, float minValue,
                           float maxValue, float value, glm::vec4 fillColor, bool interactable) {
  engine::GameObject& object = MakePlaced(std::move(name), parent, place);
  object.AddComponent<engine::Image>().color = colors::kTrack;
  auto& slider = object.AddComponent<engine::Slider>();
  // The longer side decides the direction; a square slider runs left to right.
  const bool vertical = place.size.y > place.size.x;
  slider.direction = vertical ? engine::FillDirection::BottomToTop : engine::FillDirection::LeftToRight;
  engine::Image& fill = MakeImage("Fill", object.transform(), FillParent(), fillColor);
  fill.fillDirection = slider.direction;
  slider.fill = &fill;
  // A slider a finger drags wears a knob where the value is, so it reads as something to take hold of.
  if (interactable) {
    // A little wider than a thin slider, and no wider than a thumb on a thick one.
    const float side = std::min(std::min(place.size.x, place.size.y) * 1.15f, kLargestKnob);
    // A 300 by 40 slider gets a knob of 46; at 300 by 120 the product is 138 and the cap makes it
    // 90.
    engine::Image& knob = MakeImage("Handle", object.transform(), {anchors::kCenter, {0, 0}, {side, side}},
                                    colors::kWhite, "circle");
    slider.handle = knob.gameObject().GetComponent<engine::RectTransform>();
    // The knob stays whole on the slider at either end, where a thumb presses it, and the fill ends
    // under its centre.
    slider.travelInset = side / 2;
    // The fill is stretched, so a negative sizeDelta shortens it: on a 300 by 40 slider it is 254
    // long, as far as the knob's centre travels between insets of 23.
    fill.gameObject().GetComponent<engine::RectTransform>()->sizeDelta =
        vertical ? glm::vec2(0, -side) : glm::vec2(-side, 0);
  }
  slider.SetRange(minValue, maxValue);
  slider.SetValue(value);
  slider.SetInteractable(interactable);
  return slider;
}

engine::Button& MakeButton(std::string name, engine::Transform& parent, const Place& place,
                           std::string_view caption, std::function<void()> clicked, glm::vec4 color) {
  engine::GameObject& object = MakePlaced(std::move(name), parent, place);
  auto& face = object.AddComponent<engine::Image>();
  face.color = color;
  face.sprite = "rounded";
  face.shadow = true;
  auto& button = object.AddComponent<engine::Button>();
  button.onClick = std::move(clicked);
  // Without a caption there is no label child: AddIcon then centres its icon, and NamedCaption
  // must not be called.
  if (caption.empty()) return button;
  // Sized to the button's height, inside a margin at its ends; a caption too long for that, in
  // whichever language a screen writes it, comes out smaller as its layout fits it to the room.
  const Place room =
      place.size.x > 0 ? Place{anchors::kCenter, {0, 0}, {place.size.x * 0.85f, place.size.y}} : FillParent();
  MakeLabel("Text", object.transform(), room, caption, place.size.y * 0.45f);
  return button;
}

engine::Button& MakeAnimatedButton(std::string name, engine::Transform& parent, const Place& place,
                                   std::string_view caption, std::function<void()> clicked, glm::vec4 color,
                                   engine::Animator*& animator) {
  engine::Button& button = MakeButton(std::move(name), parent, place, caption, std::move(clicked), color);
  // Written through the reference, so the caller's own pointer is set by the time the button is
  // returned.
  animator = &button.gameObject().AddComponent<engine::Animator>();
  return button;
}

engine::Image& AddIcon(engine::Button& button, std::string sprite, glm::vec4 color) {
  auto& face = *button.gameObject().GetComponent<engine::RectTransform>();
  const glm::vec2 size = face.sizeDelta;
  const float side = size.y * 0.55f;
  engine::Label* caption = button.gameObject().GetComponentInChildren<engine::Label>(true);
  if (!caption)
    return MakeImage("Icon", button.transform(), {anchors::kCenter, {0, 0}, {side, side}}, color, sprite);
  // The caption keeps its margin at the right and starts past the icon.
  const float margin = size.y * 0.22f;
  auto& room = *caption->gameObject().GetComponent<engine::RectTransform>();
  // On a 400 by 100 button the icon is 55 wide after a margin of 22, so left is 88 and right 30.
  // The caption becomes 282 wide and moves 29 right of centre, spanning 88 to 370. This counts on
  // the centred anchor MakeButton gave it.
  const float left = margin + side + margin * 0.5f, right = size.x * 0.075f;
  room.sizeDelta.x = size.x - left - right;
  room.anchoredPosition.x = (left - right) / 2;
  return MakeImage("Icon", button.transform(), {anchors::kLeftMiddle, {margin, 0}, {side, side}, {0, 0.5f}},
                   color, std::move(sprite));
}

engine::Label& Titled(engine::Label& label) {
  label.face = engine::Label::Face::Title;
  return label;
}

engine::Label& NamedCaption(engine::Button& button, std::string name) {
  engine::Label* caption = button.gameObject().GetComponentInChildren<engine::Label>(true);
  assert(caption && "NamedCaption: make the button with a caption");
  caption->gameObject().SetName(std::move(name));
  return *caption;
}

engine::Transform& MakeOverlay(engine::GameObject& overlay, glm::vec2 panelSize) {
  MakeImage("Shade", overlay.transform(), FillParent(), colors::kShade).raycastBlocker = true;
  engine::Image& panel = MakeImage("Panel", overlay.transform(), {anchors::kCenter, {0, 0}, panelSize},
                                   colors::kDialog, "rounded");
  // MakeImage already sets this for the opaque kDialog; stated here, it holds even if that colour
  // becomes see-through.
  panel.shadow = true;
  return panel.transform();
}

engine::VirtualJoystick& MakeJoystick(std::string name, engine::Transform& parent, const Place& place) {
  engine::GameObject& object = MakePlaced(std::move(name), parent, place);
  auto& base = object.AddComponent<engine::Image>();
  base.color = colors::kTrack;
  base.sprite = "circle";
  auto& joystick = object.AddComponent<engine::VirtualJoystick>();
  // The knob is 0.4 of the base, so 120 on a base of 300. The place needs a real size, or
  // MakePlaced would stretch the knob.
  engine::Image& knob = MakeImage("Handle", object.transform(), {{0.5f, 0.5f}, {0, 0}, place.size * 0.4f},
                                  glm::vec4(1, 1, 1, 0.85f), "circle");
  joystick.handle = knob.gameObject().GetComponent<engine::RectTransform>();
  return joystick;
}

}  // namespace game::assets
