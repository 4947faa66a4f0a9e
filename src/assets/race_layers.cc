/*
 * Sets up the race's collision matrix from two tables, one naming the layers and one listing the
 * pairs that meet; a pair missing from the second table does not meet.
 */
#include "assets/race_layers.h"

#include <utility>

#include "platform/physics/physics_layers.h"

namespace game::assets {

void ConfigureRaceLayers(engine::PhysicsLayers& layers) {
  constexpr std::pair<RaceLayer, const char*> kNames[] = {
      {kDefaultLayer, "Default"},       {kPlayerLayer, "Player"},     {kVehicleBodyLayer, "VehicleBody"},
      {kFollowZoneLayer, "FollowZone"}, {kNearMissLayer, "NearMiss"}, {kPickupLayer, "Pickup"},
      {kObstacleLayer, "Obstacle"},     {kGateLayer, "Gate"},         {kRecyclerLayer, "Recycler"},
  };
  constexpr std::pair<RaceLayer, RaceLayer> kMeetings[] = {
      {kPlayerLayer, kVehicleBodyLayer},
      {kPlayerLayer, kNearMissLayer},
      {kPlayerLayer, kPickupLayer},
      {kPlayerLayer, kObstacleLayer},
      {kPlayerLayer, kGateLayer},
      {kVehicleBodyLayer, kVehicleBodyLayer},
      {kVehicleBodyLayer, kFollowZoneLayer},
      {kVehicleBodyLayer, kRecyclerLayer},
      {kPickupLayer, kRecyclerLayer},
  };
  // Clearing first drops whatever the matrix held before, so the result is the same on a repeated
  // call. Starting b at a visits each pair once, a layer with itself included: for layers 0 and 1
  // that is 00, 01 and 11.
  for (int a = 0; a < engine::PhysicsLayers::kCount; ++a)
    for (int b = a; b < engine::PhysicsLayers::kCount; ++b) layers.SetMeets(a, b, false);
  for (const auto& [layer, name] : kNames) layers.SetName(layer, name);
  for (const auto& [a, b] : kMeetings) layers.SetMeets(a, b, true);
}

}  // namespace game::assets
