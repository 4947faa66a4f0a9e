// Keeps the turntable's models out of sight while a screen that stands over them is up: the mode
// screen's panels are see-through, and the aircraft turning behind them showed in the gaps as if it
// were part of the screen. The turntable itself goes on turning.
#pragma once

#include <vector>

#include "platform/core/component.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

class ShowcaseCover : public engine::Component {
 public:
  engine::GameObject* screen = nullptr;

  void OnStart() override;
  void OnAfterFrame() override;

 private:
  std::vector<engine::MeshRenderer*> models_;
  bool hidden_ = false;
};

}  // namespace game
