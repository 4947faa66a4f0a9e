// What the road brings: the tile templates (some with obstacles), the pickups, the traffic and the
// career gates.
#pragma once

#include <vector>

#include "platform/core/object_template.h"
#include "run/object_pool_item.h"

namespace game::assets {

std::vector<engine::ObjectTemplate> RoadTileTemplates();
// The tiles without obstacles, which the menu backdrop streams too.
std::vector<engine::ObjectTemplate> PlainRoadTileTemplates();
std::vector<ObjectPoolItem> PickupPoolItems();
std::vector<engine::ObjectTemplate> VehicleTemplates();
engine::ObjectTemplate CheckPointGateTemplate();
engine::ObjectTemplate FinishGateTemplate();

}  // namespace game::assets
