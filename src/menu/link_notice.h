// A line on screen for a link that could not be opened (no browser on this desktop), so a press on
// the privacy policy or a store page does not seem to do nothing. It shows for a few seconds.
#pragma once

#include "platform/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class LinkNotice : public engine::Component {
 public:
  static constexpr float kSeconds = 3;

  // Hidden until a link fails.
  engine::GameObject* notice = nullptr;

  void OnStart() override;
  void OnFrame() override;

 private:
  int failedSeen_ = 0;
  float shownFor_ = kSeconds;
};

}  // namespace game
