// A fold-out group's animation, as the scene authors it: the trigger "open" shows the group's content
// and "close" hides it again, so hidden buttons cannot be pressed. The renderer adds its own short
// tween for both triggers; nothing here depends on it.
#pragma once

#include <cstddef>

#include "platform/core/component.h"

namespace engine {

class Animator;
class GameObject;

class FoldOut : public Component {
 public:
  // The animator whose triggers drive the group, and what the group shows when open.
  Animator* animator = nullptr;
  GameObject* content = nullptr;
  bool startOpen = false;

  void OnCreate() override;
  void OnAfterFrame() override;

 private:
  size_t triggersSeen_ = 0;
};

}  // namespace engine
