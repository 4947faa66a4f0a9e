// Tells the player, once, when saved progress was reset (a damaged file was moved aside) or cannot be
// saved (a read-only, full or unreachable disk): a short line over the screen that goes by itself and
// takes no input. Every scene carries one; the settings store keeps what is still untold, so trouble
// met while one scene is closing is told by the next.
#pragma once

#include "platform/core/component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class SavedProgressNotice : public engine::Component {
 public:
  // Shown while a notice is up, hidden otherwise.
  engine::GameObject* panel = nullptr;
  engine::Label* message = nullptr;
  // Real seconds a notice stays up, whatever the game's time scale.
  float seconds = 6;

  void OnStart() override;
  void OnFrame() override;

 private:
  float shownFor_ = 0;
  bool showing_ = false;
};

}  // namespace game
