// The five aircraft, in garage order: the templates the road mover copies for the player's craft.
#pragma once

#include <vector>

#include "platform/core/object_template.h"

namespace game::assets {

std::vector<engine::ObjectTemplate> AircraftTemplates();

}  // namespace game::assets
