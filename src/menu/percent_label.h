// Writes a slider's value on a label as a share of its range, "80%", so the settings' volume says
// where it stands as the finger moves it.
#pragma once

#include "platform/core/component.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class PercentLabel : public engine::Component {
 public:
  engine::Slider* slider = nullptr;
  engine::Label* label = nullptr;

  void OnFrame() override;

 private:
  long long shown_ = -1;
};

}  // namespace game
