// Keeps the backdrop's spinning propeller on whichever aircraft the garage has on the turntable, so
// switching aircraft switches the propeller that turns.
#pragma once

#include <array>

#include "platform/core/component.h"
#include "services/settings_keys.h"

namespace engine {
class GameObject;
}

namespace game {

class TileMainMenu;

class PropellerOnDisplay : public engine::Component {
 public:
  TileMainMenu* road = nullptr;
  // The models on the turntable and, index for index, their propellers.
  std::array<engine::GameObject*, kAircraftCount> cars{};
  std::array<engine::GameObject*, kAircraftCount> propellers{};

  void OnStart() override { Follow(); }
  // After the frame's updates, so a switch made in any moment of the frame is followed in it.
  void OnAfterFrame() override { Follow(); }

 private:
  void Follow();
};

}  // namespace game
