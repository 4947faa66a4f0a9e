// What lies beside the road, a tile at a time: rolling ground out to the horizon and what stands on
// it, in four surroundings the road runs through in turn (fields, desert, town, coast). Each is one
// painted mesh a tile for the ground and one for the rest, so its surroundings cost two instances; the
// variant shuffles where things stand, so neighbouring tiles differ. Nothing here has a volume: the craft
// flies through air.
#pragma once

#include "platform/render/mesh.h"

namespace game::assets {

enum class Surroundings { Fields, Desert, Town, Coast };
inline constexpr int kSurroundingsCount = 4;
inline constexpr int kSceneryVariants = 3;

// The ground, which reaches the horizon, and what stands on it, which can be left out in the far fog.
const engine::Mesh& GroundMesh(Surroundings surroundings);
const engine::Mesh& SceneryMesh(Surroundings surroundings, int variant);
// A bridge high across the road, above the highest the craft or its cameras fly.
const engine::Mesh& BridgeMesh();

}  // namespace game::assets
