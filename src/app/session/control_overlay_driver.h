// Carries desktop commands to the race scene's on-screen controls and to the UI's focus. Widgets are
// found by name in the running scene (WidgetFinder), so nothing goes stale across scene loads or as
// overlays come and go, and where one is missing or covered (the menu, the pause overlay) its command does
// nothing. The buttons are pressed through the UI's pointer routing, as a finger presses them: they
// show pressed, and a nitro held when its button vanishes is still released exactly once.
//
// It also decides what the direction keys are for: steering while a finger could work the race's
// joystick, the focus otherwise. When something comes over the joystick (the pause overlay), focus
// comes on at once, so a single Enter resumes; back to steering, focus goes off. Where the joystick
// is gone altogether (the menu, the end of a run), focus waits for the player's first key.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

#include "app/session/desktop_controls.h"
#include "app/session/widget_finder.h"
#include "platform/core/game_object.h"
#include "platform/runtime/runtime.h"

namespace app {

class ControlOverlayDriver {
 public:
  // Below the mouse's id, where fingers never are, and apart from the automation driver's.
  static constexpr engine::UiSystem::PointerId kNitroPointer = -16;
  static constexpr engine::UiSystem::PointerId kTapPointer = -17;
  // The share of the joystick's reach that up and down push it.
  static constexpr float kVerticalShare = 0.4f;

  // The mode for this frame's keys, turning focus on or off where the mode changes.
  ControlMode UpdateMode(engine::Runtime& runtime);
  void Apply(const ControlCommands& commands, engine::Runtime& runtime);

 private:
  // Presses the named button with the pointer; false, releasing at once, when something else caught it.
  bool Press(engine::Runtime& runtime, std::string_view name, engine::UiSystem::PointerId pointer,
             glm::vec2& at);
  void Steer(engine::Runtime& runtime, glm::vec2 direction);
  void MoveThrottle(engine::Runtime& runtime, float change);
  // Presses and releases the button as a finger would; false when it cannot be pressed now.
  bool Tap(engine::Runtime& runtime, std::string_view name);

  WidgetFinder widgets_;
  // Where the nitro pointer went down, while it is down.
  std::optional<glm::vec2> nitroAt_;
  ControlMode mode_ = ControlMode::Steer;
};

}  // namespace app
