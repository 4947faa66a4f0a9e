// The control overlay's nitro button: held down, it boosts the craft and shows the speed lines and
// the nitro flame; released, it stops the boost and cuts the nitro sound.
#pragma once

#include "platform/core/component.h"
#include "platform/core/shared_instance.h"

namespace game {

class ControlCanvas : public engine::Component, public engine::SharedInstance<ControlCanvas> {
 public:
  void OnCreate() override { KeepFirstInstance(); }

  void NosDown();
  void NosUp();
};

}  // namespace game
