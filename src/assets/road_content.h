// What the road brings: the tile templates (some with obstacles), the pickups, the traffic and the
// career gates.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/object_template.h"
#include "run/object_pool_item.h"

namespace game::assets {

// The side of a pickup's volume: larger than its model, so a short dive collects it.
inline constexpr float kPickupReach = 1.8f;
// Body volumes: a car's roof is the lowest thing on the road the craft can meet, a truck's the highest.
inline constexpr glm::vec3 kCarSize{1.8f, 1.8f, 4};
inline constexpr glm::vec3 kTruckSize{2.4f, 2.6f, 8};
// Traffic stands on the road this far below its own origin.
inline constexpr float kVehicleStandDepth = 0.8f;
// The road's surface, in the world.
inline constexpr float kRoadSurface = -7;

std::vector<engine::ObjectTemplate> RoadTileTemplates();
// The tiles without obstacles, which the menu backdrop streams too.
std::vector<engine::ObjectTemplate> PlainRoadTileTemplates();
std::vector<ObjectPoolItem> PickupPoolItems();
std::vector<engine::ObjectTemplate> VehicleTemplates();
// The stretches of road that follow behind the first tile (RoadApron).
void BuildRoadApron();
engine::ObjectTemplate CheckPointGateTemplate();
engine::ObjectTemplate FinishGateTemplate();

}  // namespace game::assets
