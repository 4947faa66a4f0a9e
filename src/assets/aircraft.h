// The five aircraft, in garage order: the templates the road mover copies for the player's craft, and
// their models on display in the garage.
#pragma once

#include <vector>

#include "platform/core/object_template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::assets {

std::vector<engine::ObjectTemplate> AircraftTemplates();

// An aircraft's model alone, for the garage's turntable: no controls, sound or volumes.
struct ShowcaseAircraft {
  engine::GameObject* root;
  engine::GameObject* propeller;
};
ShowcaseAircraft BuildShowcaseAircraft(int aircraft, engine::Transform& parent);

}  // namespace game::assets
