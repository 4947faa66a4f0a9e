// The procedural shapes both scenes are drawn with, each built once on first use and shared.
#pragma once

#include <functional>
#include <string>

#include "platform/render/mesh.h"

namespace game::assets {

// The shape named `key`, built by `build` the first time any game in the process asks for it and
// kept for the life of the program.
const engine::Mesh& CachedMesh(const std::string& key, const std::function<void(engine::Mesh&)>& build);

// The road: a 30-long tile of four lanes with marks, paved shoulders and a barrier on each side.
const engine::Mesh& RoadSurfaceMesh();
const engine::Mesh& LaneMarksMesh();
const engine::Mesh& RoadsideBarrierMesh();
const engine::Mesh& LampPostMesh();
// Obstacles a careful pilot flies around or over.
const engine::Mesh& RoadBlockMesh();
const engine::Mesh& GantryMesh();

// Traffic.
const engine::Mesh& CarBodyMesh();
const engine::Mesh& CarGlassMesh();
const engine::Mesh& VanBodyMesh();
const engine::Mesh& VanGlassMesh();
const engine::Mesh& WheelsMesh(float length, float width);
const engine::Mesh& TruckCabMesh();
const engine::Mesh& TruckGlassMesh();
const engine::Mesh& TruckBoxMesh();
const engine::Mesh& BusBodyMesh();
const engine::Mesh& BusGlassMesh();
// A pair of lamps across a vehicle's front (z > 0) or back, at its origin's height.
const engine::Mesh& LampsMesh(float z, float spacing);

// The shadow under the craft: a flat disc of the craft's footprint, and a ring round it that takes
// the height cue's colour. A vehicle's is a plain disc, stretched to its footprint.
const engine::Mesh& ShadowFillMesh();
const engine::Mesh& ShadowRingMesh();
// How far the ring's dark outer edge lies from its centre, at a scale of 1: the ring's reach.
inline constexpr float kShadowRingReach = 1.2f;
const engine::Mesh& VehicleShadowMesh();

// Pickups.
const engine::Mesh& CoinMesh();
const engine::Mesh& StarMesh();
const engine::Mesh& HeartMesh();
const engine::Mesh& CanisterMesh();

// Career gates across the road.
const engine::Mesh& GateMesh();

// Aircraft parts.
const engine::Mesh& FuselageMesh(float length, float radius);
const engine::Mesh& WingsMesh(float span, float chord, float sweep);
const engine::Mesh& TailMesh(float sweep, bool twin);
const engine::Mesh& CanopyMesh(float length, float radius);
const engine::Mesh& PropellerMesh();
// The garage's turntable: a disc on a wider base, flat across its own z axis.
const engine::Mesh& TurntableMesh();
const engine::Mesh& FlameMesh();
const engine::Mesh& SpeedLinesMesh();

}  // namespace game::assets
