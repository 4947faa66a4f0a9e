#include "assets/menu_scene.h"

#include <array>

#include "assets/advert_object.h"
#include "assets/aircraft.h"
#include "assets/garage_screen.h"
#include "assets/menu_screens.h"
#include "assets/meshes.h"
#include "assets/road_content.h"
#include "assets/saved_progress_notice_overlay.h"
#include "assets/sound_object.h"
#include "assets/visuals.h"
#include "menu/menu_controller.h"
#include "menu/propeller_on_display.h"
#include "menu/rotate_platform.h"
#include "menu/showcase_cover.h"
#include "menu/tile_main_menu.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "run/tile_object_pooler.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"

namespace game::assets {
namespace {

using engine::GameObject;

constexpr glm::vec4 kTurntableColor{0.42f, 0.46f, 0.54f, 1};
// The models on show are larger than in flight, so they read at the garage's distance.
constexpr float kShowcaseScale = 1.5f;

// The road runs along +z towards the camera's view; tiles leave it behind the camera.
TileMainMenu& BuildBackdropRoad() {
  engine::Scene& scene = engine::Scene::Get();
  GameObject& mover = scene.CreateObject(objects::kMenuRoad);
  mover.transform().SetLocalPosition({0, 3, -30});
  auto& road = mover.AddComponent<TileMainMenu>();
  road.speed = 40;
  GameObject& tiles = scene.CreateObject("Tiles", &mover.transform());
  tiles.AddComponent<TileObjectPooler>().tiles = PlainRoadTileTemplates();
  return road;
}

struct Turntable {
  GameObject* root;
  std::array<GameObject*, kAircraftCount> cars;
  std::array<GameObject*, kAircraftCount> propellers;
};

// The turntable stands with its own z axis up, so its idle turn about z spins it in place; the
// aircraft on it stand upright again. The garage shows one of them at a time.
Turntable BuildTurntable(TileMainMenu& road) {
  engine::Scene& scene = engine::Scene::Get();
  GameObject& turntable = scene.CreateObject(objects::kTurntable);
  turntable.transform().SetLocalEulerAngles({-90, 0, 150});
  auto& body = turntable.AddComponent<engine::Rigidbody>();
  body.isKinematic = false;
  body.angularDrag = 1.5f;
  // What a pointer ray picks: the disc and the aircraft above it.
  AddVolume(turntable, {0, 0, 0.2f}, {4.6f, 4.6f, 2.4f});
  AddVisual(turntable, "Disc", TurntableMesh(), kTurntableColor);
  auto& platform = turntable.AddComponent<RotatePlatform>();
  platform.rotationSpeed = 40;

  Turntable built{};
  built.root = &turntable;
  for (int aircraft = 0; aircraft < kAircraftCount; ++aircraft) {
    const ShowcaseAircraft model = BuildShowcaseAircraft(aircraft, turntable.transform());
    model.root->transform().SetLocalEulerAngles({90, 0, 0});
    model.root->transform().SetLocalScale(glm::vec3(kShowcaseScale));
    model.root->SetActive(aircraft == 0);
    built.cars[aircraft] = model.root;
    built.propellers[aircraft] = model.propeller;
  }
  auto& propeller = turntable.AddComponent<PropellerOnDisplay>();
  propeller.road = &road;
  propeller.cars = built.cars;
  propeller.propellers = built.propellers;
  road.propeller = built.propellers[0];
  return built;
}

engine::Camera& BuildCamera() {
  GameObject& object = engine::Scene::Get().CreateObject(objects::kMainCamera);
  object.transform().SetLocalPosition({5.5f, 3.2f, -7.5f});
  object.transform().SetLocalEulerAngles({20, 324, 0});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = 40;
  return camera;
}

}  // namespace

void BuildMenuScene() {
  BuildAdvertObject();
  BuildSoundObject();
  BuildCamera();
  const Turntable turntable = BuildTurntable(BuildBackdropRoad());

  GameObject& canvas = engine::Scene::Get().CreateObject("MenuCanvas");
  canvas.AddComponent<engine::Canvas>();
  auto& menu = canvas.AddComponent<MenuController>();
  BuildGarage(BuildMenuScreens(menu), turntable.cars);
  turntable.root->AddComponent<ShowcaseCover>().screen = menu.modEkran;
  BuildSavedProgressNotice();
}

}  // namespace game::assets
