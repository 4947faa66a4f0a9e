// Short hands for building screens in code: each makes a named object under a parent, places it on
// the 1920x1080 reference layout and adds its widget.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "platform/ui/label.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class Slider;
class Transform;
class VirtualJoystick;
}  // namespace engine

namespace game::assets {

// Where a widget sits: a point of the parent (0,0 top-left to 1,1 bottom-right), the widget's own
// point placed there, an offset (y down) and a size, in reference units.
struct Place {
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 position{0, 0};
  glm::vec2 size{100, 100};
  glm::vec2 pivot{-1, -1};  // the anchor itself unless given
};
// Points of a parent's rectangle that widgets anchor to.
namespace anchors {
inline constexpr glm::vec2 kTopLeft{0, 0}, kTopCenter{0.5f, 0}, kTopRight{1, 0}, kCenter{0.5f, 0.5f};
inline constexpr glm::vec2 kLeftMiddle{0, 0.5f}, kBottomLeft{0, 1}, kBottomRight{1, 1};
}  // namespace anchors

// The names every screen builder uses, so each says them without their namespaces.
using engine::GameObject;
using engine::Label;
using engine::Transform;
using Align = engine::Label::HorizontalAlignment;
using namespace anchors;

// The least side of anything a thumb presses. The layout is scaled by the screen's height, and a phone
// held sideways is 360 to 430 CSS pixels high, so this comes out at 44 to 52 of them: what touch
// guidance asks of a target.
inline constexpr float kThumb = 132;

// Stretched over the whole parent (a zero size means stretched).
Place FillParent();

namespace colors {
inline constexpr glm::vec4 kWhite{1, 1, 1, 1};
inline constexpr glm::vec4 kPanel{0.05f, 0.08f, 0.14f, 0.72f};
// Dialogs over other panels: opaque, since even a faint copy of the bright texts beneath reads through.
inline constexpr glm::vec4 kDialog{0.06f, 0.09f, 0.16f, 1};
inline constexpr glm::vec4 kShade{0, 0, 0, 0.55f};
inline constexpr glm::vec4 kAccent{1.0f, 0.74f, 0.12f, 1};
inline constexpr glm::vec4 kButton{0.14f, 0.42f, 0.86f, 0.95f};
inline constexpr glm::vec4 kDanger{0.86f, 0.2f, 0.18f, 1};
inline constexpr glm::vec4 kGood{0.25f, 0.8f, 0.35f, 1};
inline constexpr glm::vec4 kTrack{1, 1, 1, 0.18f};
}  // namespace colors

// The canvases that come up over a scene's own: the rate prompt over the menu, and the quit dialog
// over everything the menu can show, the rate prompt included, since the back key works on any screen.
inline constexpr int kRatePromptSortOrder = 40;
inline constexpr int kQuitDialogSortOrder = 50;

engine::Canvas& MakeCanvas(std::string name, int sortOrder);
engine::GameObject& MakePanel(std::string name, engine::Transform& parent, const Place& place);
engine::Image& MakeImage(std::string name, engine::Transform& parent, const Place& place, glm::vec4 color,
                         std::string sprite = {});
engine::Label& MakeLabel(
    std::string name, engine::Transform& parent, const Place& place, std::string_view text, float fontSize,
    glm::vec4 color = colors::kWhite,
    engine::Label::HorizontalAlignment alignment = engine::Label::HorizontalAlignment::Center);
// A gauge or a draggable slider: a track with a fill image showing the value.
engine::Slider& MakeSlider(std::string name, engine::Transform& parent, const Place& place, float minValue,
                           float maxValue, float value, glm::vec4 fillColor, bool interactable);
// A button with a caption; clicked is bound to the component operation it stands for.
engine::Button& MakeButton(std::string name, engine::Transform& parent, const Place& place,
                           std::string_view caption, std::function<void()> clicked,
                           glm::vec4 color = colors::kButton);
// A button that animates when pressed: its animator, for the handler's "click", goes to `animator`.
engine::Button& MakeAnimatedButton(std::string name, engine::Transform& parent, const Place& place,
                                   std::string_view caption, std::function<void()> clicked, glm::vec4 color,
                                   engine::Animator*& animator);
// An icon on a button made above: alone in its middle when it has no caption, else at its left with
// the caption moved over to make room.
engine::Image& AddIcon(engine::Button& button, std::string sprite, glm::vec4 color = colors::kWhite);
// The label in the title font: a screen's name, a dialog's heading, an announcement.
engine::Label& Titled(engine::Label& label);
// The caption label of a button made above, renamed after the component field that refers to it.
engine::Label& NamedCaption(engine::Button& button, std::string name);
// A modal overlay on `overlay`: a shade that keeps fingers off what lies beneath, and a dialog panel in
// the middle, which it returns to build on.
engine::Transform& MakeOverlay(engine::GameObject& overlay, glm::vec2 panelSize);
engine::VirtualJoystick& MakeJoystick(std::string name, engine::Transform& parent, const Place& place);

}  // namespace game::assets
