// The race scene's physics layers and which of them meet: the craft meets what it can hit or collect,
// vehicles meet each other and the zones that make them follow, and the recycling volume sweeps up
// vehicle bodies and pickups but never a vehicle's own zones, the gates or the obstacles.
#pragma once

namespace engine {
class PhysicsLayers;
}

namespace game::assets {

enum RaceLayer : int {
  kDefaultLayer = 0,
  kPlayerLayer,
  kVehicleBodyLayer,
  kFollowZoneLayer,
  kNearMissLayer,
  kPickupLayer,
  kObstacleLayer,
  kGateLayer,
  kRecyclerLayer,
};

void ConfigureRaceLayers(engine::PhysicsLayers& layers);

}  // namespace game::assets
