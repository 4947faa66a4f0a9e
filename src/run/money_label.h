// Shows the player's money on its label, after the results have banked the run and again after an
// advert doubles it, so the player sees what the run was worth to them.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace engine {
class Label;
}

namespace game {

class MoneyLabel : public engine::Component {
 public:
  engine::Label* label = nullptr;
  std::string caption;  // written before the figure

  void OnFrame() override;

 private:
  long long shown_ = -1;
};

}  // namespace game
