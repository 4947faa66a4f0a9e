#include "assets/road_content.h"

#include <string>

#include "assets/meshes.h"
#include "assets/race_layers.h"
#include "assets/scenery.h"
#include "assets/visuals.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "run/near_camera_fade.h"
#include "run/road_apron.h"
#include "run/tile_scenery.h"
#include "run/vehicle.h"
#include "services/scene_names.h"

namespace game::assets {
namespace {

using engine::GameObject;
using engine::ObjectTemplate;
using engine::Transform;

constexpr glm::vec4 kAsphalt{0.2f, 0.21f, 0.24f, 1};
constexpr glm::vec4 kPaint{0.95f, 0.95f, 0.9f, 1};
constexpr glm::vec4 kSteel{0.62f, 0.65f, 0.7f, 1};

GameObject& Root(std::string name, Transform* parent) {
  return engine::Scene::Get().CreateObject(std::move(name), parent);
}

// An obstacle the craft crashes into: a child tagged "Engel" with its volume matching its shape. A
// wreck rides its obstacle until it is 12 behind the craft's line, and the tile is recycled once its
// start is 26 behind, so obstacles stand no further than 12 into their tile or the tile would take
// the wreck away with it.
void AddObstacle(GameObject& tile, std::string name, const engine::Mesh& mesh, glm::vec3 position,
                 glm::vec3 center, glm::vec3 size) {
  GameObject& obstacle = AddZone(tile, std::move(name), tags::kEngel, kObstacleLayer, center, size);
  obstacle.transform().SetLocalPosition(position);
  // Painted in its warning colours, and seen through the craft like the traffic: it ends the run.
  AddVisual(obstacle, "Model", mesh, glm::vec4(1)).revealed = true;
}

enum class TileKind { Plain, BlockLeft, BlockRight, BlockPair, Gantry };

// A tile's road, paint, barriers and lamps, and the surroundings it runs through, of which it shows
// those of where it lies. A bridge spans a tile now and then in town.
void AddTileSurface(GameObject& tile, int variant) {
  AddVisual(tile, "Road", RoadSurfaceMesh(), kAsphalt);
  AddVisual(tile, "Marks", LaneMarksMesh(), kPaint);
  AddVisual(tile, "Barrier", RoadsideBarrierMesh(), kSteel);
  AddVisual(tile, "Lamps", LampPostMesh(), kSteel);
  auto& scenery = tile.AddComponent<TileScenery>();
  for (int kind = 0; kind < kSurroundingsCount; ++kind) {
    const auto surroundings = static_cast<Surroundings>(kind);
    GameObject& holder = Root("Surroundings", &tile.transform());
    AddVisual(holder, "Ground", GroundMesh(surroundings), glm::vec4(1));
    // Past this the fog has all but swallowed it.
    AddVisual(holder, "Scenery", SceneryMesh(surroundings, variant % kSceneryVariants), glm::vec4(1))
        .drawDistance = 110;
    const bool bridged = surroundings == Surroundings::Town;
    if (bridged && variant == 2) AddVisual(holder, "Bridge", BridgeMesh(), glm::vec4(1));
    holder.SetActive(kind == 0);
    scenery.surroundings.push_back(&holder);
  }
}

ObjectTemplate Tile(std::string name, TileKind kind, int variant) {
  return {name, "Untagged", [=](Transform* parent) -> GameObject& {
            GameObject& tile = Root(name, parent);
            AddTileSurface(tile, variant);
            // Blocks stand as high as a truck: a craft diving for coins clears them, one flying as low
            // as the trucks' roofs meets them.
            const glm::vec3 blockVolume{2.2f, 2.6f, 1.2f}, blockCenter{0, -5.7f, 0};
            switch (kind) {
              case TileKind::Plain:
                break;
              case TileKind::BlockLeft:
                AddObstacle(tile, "Block", RoadBlockMesh(), {-1.5f, 0, 10}, blockCenter, blockVolume);
                break;
              case TileKind::BlockRight:
                AddObstacle(tile, "Block", RoadBlockMesh(), {4.5f, 0, 8}, blockCenter, blockVolume);
                break;
              case TileKind::BlockPair:
                AddObstacle(tile, "BlockLeft", RoadBlockMesh(), {-4.5f, 0, 4}, blockCenter, blockVolume);
                AddObstacle(tile, "BlockRight", RoadBlockMesh(), {1.5f, 0, 11}, blockCenter, blockVolume);
                break;
              case TileKind::Gantry:
                // Only the beam counts: the posts stand beyond the lanes the craft can reach low.
                AddObstacle(tile, "Gantry", GantryMesh(), {0, 0, 8}, {0, 1.5f, 0}, {15.3f, 1.4f, 0.6f});
                break;
            }
            return tile;
          }};
}

// A pickup: a tagged trigger volume at its own object, with a model.
// Stars glow and stand larger than coins, so the few a mission asks for stand out from the many.
ObjectTemplate Pickup(std::string tag, const engine::Mesh& mesh, glm::vec4 color, float glowScale = 0) {
  return {tag, tag, [=, &mesh](Transform* parent) -> GameObject& {
            GameObject& pickup = Root(tag, parent);
            pickup.SetTag(tag);
            pickup.SetLayer(kPickupLayer);
            // Larger than the model, and a cube, as pickups lie turned every way: a craft that dives
            // a little below its cruising height of -3 collects what it flies over.
            AddVolume(pickup, {0, 0, 0}, glm::vec3(kPickupReach));
            engine::MeshRenderer& model = AddVisual(pickup, "Model", mesh, color);
            if (glowScale > 0) {
              model.unlit = true;
              model.transform().SetLocalScale(glm::vec3(glowScale));
            }
            return pickup;
          }};
}

struct VehicleShape {
  std::string name;
  float speedConstant;
  glm::vec3 size;  // the body's volume
  glm::vec4 color;
  enum Kind { Car, Van, Truck, Bus } kind;
};

// Lamps glow whatever the sun does, so the front and the back of a vehicle read at a glance.
void AddLamps(GameObject& vehicle, float length, float spacing) {
  constexpr glm::vec4 kHeadlight{1, 0.95f, 0.7f, 1}, kTaillight{0.9f, 0.08f, 0.06f, 1};
  AddVisual(vehicle, "Headlights", LampsMesh(length / 2, spacing), kHeadlight).unlit = true;
  AddVisual(vehicle, "Taillights", LampsMesh(-length / 2, spacing), kTaillight).unlit = true;
}

void AddVehicleModel(GameObject& vehicle, const VehicleShape& shape) {
  constexpr glm::vec4 kGlass{0.15f, 0.2f, 0.28f, 1}, kTyre{0.08f, 0.08f, 0.08f, 1};
  switch (shape.kind) {
    case VehicleShape::Car:
      AddVisual(vehicle, "Body", CarBodyMesh(), shape.color);
      AddVisual(vehicle, "Windows", CarGlassMesh(), kGlass);
      AddVisual(vehicle, "Wheels", WheelsMesh(4, 1.8f), kTyre);
      break;
    case VehicleShape::Van:
      AddVisual(vehicle, "Body", VanBodyMesh(), shape.color);
      AddVisual(vehicle, "Windows", VanGlassMesh(), kGlass);
      AddVisual(vehicle, "Wheels", WheelsMesh(4, 1.8f), kTyre);
      break;
    case VehicleShape::Truck:
      AddVisual(vehicle, "Cab", TruckCabMesh(), shape.color);
      AddVisual(vehicle, "Windows", TruckGlassMesh(), kGlass);
      AddVisual(vehicle, "Box", TruckBoxMesh(), glm::vec4(0.85f, 0.85f, 0.82f, 1));
      AddVisual(vehicle, "Wheels", WheelsMesh(8, 2.3f), kTyre);
      break;
    case VehicleShape::Bus:
      AddVisual(vehicle, "Body", BusBodyMesh(), shape.color);
      AddVisual(vehicle, "Windows", BusGlassMesh(), kGlass);
      AddVisual(vehicle, "Wheels", WheelsMesh(9, 2.3f), kTyre);
      break;
  }
  AddLamps(vehicle, shape.size.z + 0.02f, shape.size.x * 0.66f);
  // Seen through the craft when the craft stands in front of it, but not its shadow on the road.
  for (engine::MeshRenderer* part : engine::MeshRenderersUnder(vehicle.transform())) part->revealed = true;
  // A shadow just above the lane marks, a disc stretched a little past the vehicle's footprint.
  AddVisual(vehicle, "Shadow", VehicleShadowMesh(), {0, 0, 0, 0.3f}, {0, 0.03f - kVehicleStandDepth, 0})
      .transform()
      .SetLocalScale({shape.size.x * 0.48f, 1, shape.size.z * 0.62f});
  vehicle.AddComponent<NearCameraFade>().halfLength = shape.size.z / 2;
}

ObjectTemplate Vehicle(VehicleShape shape) {
  return {shape.name, tags::kEnemy, [shape](Transform* parent) -> GameObject& {
            GameObject& vehicle = Root(shape.name, parent);
            vehicle.SetTag(tags::kEnemy);
            vehicle.SetLayer(kVehicleBodyLayer);
            vehicle.AddComponent<engine::Rigidbody>();
            // Bodies stand on the road and reach up from it.
            const float bodyCenterY = shape.size.y / 2 - kVehicleStandDepth;
            AddVolume(vehicle, {0, bodyCenterY, 0}, shape.size);
            vehicle.AddComponent<game::Vehicle>().speedConstant = shape.speedConstant;
            AddVehicleModel(vehicle, shape);

            // A follower coming up from behind enters this zone and takes the vehicle's speed.
            const float half = shape.size.z / 2;
            AddZone(vehicle, "Takip", tags::kTakip, kFollowZoneLayer, {0, bodyCenterY, -half - 3},
                    {shape.size.x * 0.9f, shape.size.y, 6});
            // Passing close beside or just over the vehicle is a near miss.
            const float top = shape.size.y - kVehicleStandDepth;
            const float nearMissTop = 3.3f;  // up to y -2.9 in the world, so cruising past counts
            const float sideHeight = nearMissTop + kVehicleStandDepth;
            for (float side : {-1.0f, 1.0f})
              AddZone(vehicle, side < 0 ? "MakasLeft" : "MakasRight", tags::kMakas, kNearMissLayer,
                      {side * (shape.size.x / 2 + 0.9f), nearMissTop - sideHeight / 2, 0},
                      {1.8f, sideHeight, shape.size.z});
            if (top < nearMissTop)
              AddZone(vehicle, "MakasTop", tags::kMakas, kNearMissLayer,
                      {0, (top + nearMissTop) / 2 + 0.3f, 0},
                      {shape.size.x, nearMissTop - top - 0.6f, shape.size.z});
            return vehicle;
          }};
}

ObjectTemplate Gate(std::string name, std::string tag, glm::vec4 color) {
  return {name, tag, [=](Transform* parent) -> GameObject& {
            GameObject& gate = Root(name, parent);
            gate.SetTag(tag);
            gate.SetLayer(kGateLayer);
            // Across the whole road and every height the craft can reach.
            AddVolume(gate, {0, 6, 0}, {26, 26, 1});
            AddVisual(gate, "Arch", GateMesh(), color, {0, 3.2f, 0});
            return gate;
          }};
}

}  // namespace

std::vector<ObjectTemplate> PlainRoadTileTemplates() {
  return {
      Tile("TilePlainA", TileKind::Plain, 0), Tile("TilePlainB", TileKind::Plain, 1),
      Tile("TilePlainC", TileKind::Plain, 2), Tile("TilePlainD", TileKind::Plain, 3),
      Tile("TilePlainE", TileKind::Plain, 4), Tile("TilePlainF", TileKind::Plain, 5),
  };
}

std::vector<ObjectTemplate> RoadTileTemplates() {
  std::vector<ObjectTemplate> tiles = PlainRoadTileTemplates();
  tiles.push_back(Tile("TileBlockLeft", TileKind::BlockLeft, 6));
  tiles.push_back(Tile("TileBlockRight", TileKind::BlockRight, 7));
  tiles.push_back(Tile("TileBlockPair", TileKind::BlockPair, 8));
  tiles.push_back(Tile("TileGantry", TileKind::Gantry, 9));
  return tiles;
}

std::vector<ObjectPoolItem> PickupPoolItems() {
  return {
      {Pickup(tags::kGold, CoinMesh(), {0.95f, 0.66f, 0.12f, 1}), 32, true},
      {Pickup(tags::kStar, StarMesh(), {1, 0.97f, 0.62f, 1}, 1.6f), 3, true},
      {Pickup(tags::kKalp, HeartMesh(), {0.95f, 0.15f, 0.25f, 1}), 2, true},
      {Pickup(tags::kNos, CanisterMesh(), {0.2f, 0.55f, 1, 1}), 2, true},
  };
}

std::vector<ObjectTemplate> VehicleTemplates() {
  // From its cruising height of -3 the craft clears everything; a short dive collects and still clears
  // the trucks' and buses' roofs, a deeper one meets them, and cars stand just above its lowest flight.
  const glm::vec3 car = kCarSize, truck = kTruckSize, bus{2.4f, 2.5f, 9};
  std::vector<VehicleShape> shapes = {
      {"CarRed", 9, car, {0.85f, 0.15f, 0.15f, 1}, VehicleShape::Car},
      {"CarBlue", 8, car, {0.15f, 0.35f, 0.85f, 1}, VehicleShape::Car},
      {"CarWhite", 7, car, {0.92f, 0.92f, 0.92f, 1}, VehicleShape::Van},
      {"CarBlack", 10, car, {0.12f, 0.12f, 0.14f, 1}, VehicleShape::Car},
      {"CarYellow", 6, car, {0.95f, 0.8f, 0.1f, 1}, VehicleShape::Car},
      {"CarGreen", 8, car, {0.2f, 0.6f, 0.3f, 1}, VehicleShape::Van},
      {"CarSilver", 7, car, {0.7f, 0.72f, 0.75f, 1}, VehicleShape::Car},
      {"CarOrange", 9, car, {0.95f, 0.5f, 0.15f, 1}, VehicleShape::Car},
      {"TruckRed", 2, truck, {0.7f, 0.12f, 0.1f, 1}, VehicleShape::Truck},
      {"TruckBlue", 3, truck, {0.15f, 0.25f, 0.6f, 1}, VehicleShape::Truck},
      {"BusYellow", 3, bus, {0.95f, 0.75f, 0.1f, 1}, VehicleShape::Bus},
      {"BusWhite", 4, bus, {0.9f, 0.9f, 0.88f, 1}, VehicleShape::Bus},
  };
  std::vector<ObjectTemplate> templates;
  for (const VehicleShape& shape : shapes) templates.push_back(Vehicle(shape));
  return templates;
}

void BuildRoadApron() {
  GameObject& apron = Root("RoadApron", nullptr);
  auto& follower = apron.AddComponent<RoadApron>();
  // Two, so that behind a first tile starting 4 ahead the road still reaches past the recycling volume.
  for (int i = 0; i < 2; ++i) {
    GameObject& stretch = Root("Stretch", &apron.transform());
    AddTileSurface(stretch, 0);
    follower.stretches.push_back(&stretch.transform());
  }
}

ObjectTemplate CheckPointGateTemplate() {
  return Gate("CheckPointLine", tags::kCheckPoint, {0.2f, 0.85f, 0.35f, 1});
}

ObjectTemplate FinishGateTemplate() {
  return Gate("FinishLine", tags::kFinish, {0.95f, 0.95f, 0.95f, 1});
}

}  // namespace game::assets
