#include "assets/race_scene.h"

#include "assets/advert_object.h"
#include "assets/aircraft.h"
#include "assets/meshes.h"
#include "assets/race_hud.h"
#include "assets/race_layers.h"
#include "assets/results_screen.h"
#include "assets/road_content.h"
#include "assets/saved_progress_notice_overlay.h"
#include "assets/sound_object.h"
#include "assets/visuals.h"
#include "platform/core/scene.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "run/craft_banking.h"
#include "run/craft_shadow.h"
#include "run/enemy_object_pooler.h"
#include "run/follow_camera.h"
#include "run/game_canvas.h"
#include "run/limit.h"
#include "run/object_pooler.h"
#include "run/tile_manager.h"
#include "run/tile_object_pooler.h"
#include "services/scene_names.h"

namespace game::assets {
namespace {

using engine::GameObject;

engine::Camera& MakeCamera(const char* name, glm::vec3 position, glm::vec3 eulerDegrees, float fieldOfView) {
  GameObject& object = engine::Scene::Get().CreateObject(name);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalEulerAngles(eulerDegrees);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = fieldOfView;
  camera.nearClip = 0.05f;
  return camera;
}

// Pointers to objects that belong to the scene, kept only to wire them up while it is being built.
struct Road {
  GameObject* mover;
  GameObject* consumables;
  GameObject* zeroP;
};

Road BuildRoad() {
  engine::Scene& scene = engine::Scene::Get();
  GameObject& mover = scene.CreateObject("tileManager");
  mover.AddComponent<TileManager>().cars = AircraftTemplates();
  GameObject& tiles = scene.CreateObject("Tiles", &mover.transform());
  tiles.AddComponent<TileObjectPooler>().tiles = RoadTileTemplates();
  GameObject& consumables = scene.CreateObject("Consumables", &mover.transform());
  scene.CreateObject(objects::kEnemiesParent, &mover.transform());
  GameObject& zeroP = scene.CreateObject("zeroP", &mover.transform());
  // Carried by the road, so smoke and wreckage stay where they were thrown as the road goes by.
  scene.CreateObject("RoadEffects", &mover.transform()).AddComponent<engine::ParticleSystem>();

  auto& pickups = scene.CreateObject("ObjectPooler").AddComponent<ObjectPooler>();
  pickups.Consumables = &consumables;
  pickups.itemsToPool = PickupPoolItems();
  scene.CreateObject("EnemyObjectPooler").AddComponent<EnemyObjectPooler>().enemies = VehicleTemplates();

  BuildRoadApron();

  // Far enough behind the craft that a wreck riding a truck is let go (at -12) before the truck goes.
  GameObject& limit = scene.CreateObject("Limit");
  limit.SetLayer(kRecyclerLayer);
  limit.transform().SetLocalPosition({0, -3, -40});
  AddVolume(limit, {0, 0, 0}, {60, 40, 6});
  limit.AddComponent<Limit>();
  return {&mover, &consumables, &zeroP};
}

// The shadow's colours change where the craft's volume starts to reach the pickups and the traffic.
void BuildCraftShadow() {
  GameObject& object = engine::Scene::Get().CreateObject("CraftShadow");
  auto& shadow = object.AddComponent<CraftShadow>();
  // A faint disc with a ring round it: a solid blob of the cue's colour was what the chase view
  // showed largest.
  constexpr float kSize = 0.8f;
  AddVisual(object, "Fill", ShadowFillMesh(), {0, 0, 0, 0.22f}).transform().SetLocalScale({kSize, 1, kSize});
  shadow.shape = &AddVisual(object, "Shape", ShadowRingMesh(), shadow.cruiseColor);
  shadow.shape->unlit = true;
  shadow.shape->transform().SetLocalScale({kSize, 1, kSize});
  shadow.reach = kSize * kShadowRingReach;
  shadow.roadHeight = kRoadSurface + 0.04f;  // just above the lane marks
  shadow.pickupTop = TileManager::kPickupHeight + kPickupReach / 2;
  shadow.trafficRoof = kRoadSurface + kTruckSize.y;
  shadow.roofLayers =
      engine::PhysicsLayers::Bit(kVehicleBodyLayer) | engine::PhysicsLayers::Bit(kObstacleLayer);
}

}  // namespace

void BuildRaceScene() {
  BuildAdvertObject();
  ConfigureRaceLayers(engine::PhysicsWorld::Get().layers());
  BuildSoundObject();

  // The chase camera trails further back than the component's own offsets, so the craft sits low
  // in the view with the road and traffic ahead in sight.
  engine::Camera& chase = MakeCamera(objects::kCarCamera, {0, -2.05f, -4}, {7, 0, 0}, 65);
  auto& follow = chase.gameObject().AddComponent<FollowCamera>();
  follow.nosPos = {0, 0.8f, -5};
  follow.forwardPos = {0, 0.95f, -4};
  follow.backPos = {0, 1.1f, -3.3f};
  // High and far enough back that the height cue at the road's outer edges lies between the thumbs'
  // controls on any screen from 16:9 to 21:9, and tilted up enough that the road's far end shows below
  // the speed panel.
  MakeCamera(objects::kMainCamera, {0, 10, -17.5f}, {22, 0, 0}, 60);
  engine::Camera& finish = MakeCamera("finishCam", {6, -1.5f, 14}, {12, 205, 0}, 55);
  finish.depth = 1;

  const Road road = BuildRoad();
  BuildCraftShadow();
  engine::Scene::Get().CreateObject("CraftBanking").AddComponent<CraftBanking>();

  engine::Canvas& hud = engine::Scene::Get().CreateObject("GameCanvas").AddComponent<engine::Canvas>();
  auto& hub = hud.gameObject().AddComponent<GameCanvas>();
  hub.zeroP = &road.zeroP->transform();
  hub.tileManager = road.mover;
  hub.checkPointLine = CheckPointGateTemplate();
  hub.finishLine = FinishGateTemplate();
  hub.finishCam = &finish;
  hub.finishCanvas = ResultsScreenTemplate();
  BuildRaceHud(hub);
  BuildControlOverlay(hub);
  BuildSavedProgressNotice();
}

}  // namespace game::assets
