/*
 * Takes a JSON snapshot of whatever the current scene holds. DescribeSceneState asks each
 * singleton for its Instance and adds a section when there is one, so a missing key means the
 * object is absent, not that its value is zero. The helpers turn one object each into JSON, and
 * the backdrop's keys are merged into the menu's section. SharedCueSourceId stands apart and gives
 * the id of the shared sound source.
 */
#include "assets/scene_state.h"

#include <glm/geometric.hpp>

#include "menu/abilities.h"
#include "menu/car_menu.h"
#include "menu/menu_controller.h"
#include "menu/mod_ekran.h"
#include "menu/rotate_platform.h"
#include "menu/tile_main_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "run/game_canvas.h"
#include "run/object_pooler.h"
#include "run/plane_controller.h"
#include "run/plane_trigger.h"
#include "run/tile_manager.h"
#include "services/scene_names.h"
#include "services/ses_obje.h"

namespace game {
namespace {

using nlohmann::json;

// The braces become a JSON object because each entry is a pair that starts with a string; one
// entry of another shape would turn the whole result into an array.
json RunState(const GameCanvas& run) {
  return {
      {"mod", run.mod},
      {"isPaused", run.isPaused},
      {"hiz", run.hiz},
      {"distance", run.distance},
      {"score", run.score},
      {"zorluk", run.zorluk},
      {"scoreToNext", run.scoreToNext},
      {"health", run.health},
      {"gold", run.gold},
      {"combo", run.combo},
      {"isCombo", run.isCombo},
      {"comboTime", run.comboTime},
      {"isNos", run.isNos},
      {"nosTime", run.nosTime},
      {"yuksekHiz", run.yuksekHiz},
      {"hsTimer", run.hsTimer},
      {"highSpeedTimer", run.highSpeedTimer},
      {"tersSerit", run.tersSerit},
      {"tsTimer", run.tsTimer},
      {"tersSeritTimer", run.tersSeritTimer},
      {"isHasTers", run.isHasTers},
      {"isGorevTime", run.isGorevTime},
      {"kalanTime", run.kalanTime},
      {"kalanYol", run.kalanYol},
      {"gorevStar", run.gorevStar},
      {"toplananStar", run.toplananStar},
      {"oynananLevel", run.oynananLevel},
  };
}

json CraftState(const PlaneController& craft) {
  return {
      {"speed", craft.speed},
      {"throttle", craft.throttle},
      {"topSpeed", craft.topSpeed},
      {"flyAxis", json::array({craft.flyAxis.x, craft.flyAxis.y})},
      {"position", VectorJson(craft.transform().position())},
      {"isFinal", craft.isFinal},
      {"isCrash", craft.isCrash},
      {"isTimeUp", craft.isTimeUp},
      {"isFinish", craft.isFinish},
      {"isUnFinish", craft.isUnFinish},
      {"isZeroSpeed", craft.isZeroSpeed},
  };
}

// The one of the three screens that shows; "none" between them.
const char* ScreenShown(const MenuController& menu) {
  // The first active screen in this order wins if two are on at once. All three pointers are
  // followed unchecked, so the menu must have them set.
  if (menu.anaEkran->activeSelf()) return "anaEkran";
  if (menu.arabaEkran->activeSelf()) return "arabaEkran";
  if (menu.modEkran->activeSelf()) return "modEkran";
  return "none";
}

json MenuState(const MenuController& menu) {
  // Starts as an explicit array, so that with no overlay open it reads as [] and not null.
  json overlays = json::array();
  for (const engine::GameObject* overlay : {menu.settingsEkran, menu.otherGamesScreen, menu.exitEkran})
    if (overlay->activeSelf()) overlays.push_back(overlay->name());
  // Checks the parents too, unlike the loop above: a canvas left on under a hidden screen isn't
  // showing.
  if (const ModEkran* mode = menu.modEkran->GetComponent<ModEkran>();
      mode && mode->gorevCanvas->activeInHierarchy())
    overlays.push_back(mode->gorevCanvas->name());
  if (engine::Find(objects::kRatePrompt)) overlays.push_back(objects::kRatePrompt);
  return {
      {"screen", ScreenShown(menu)},
      {"overlays", std::move(overlays)},
      {"isOyundan", MenuController::isOyundan()},
      {"isEkstraOpen", menu.ekstraOpen()},
  };
}

json BackdropState() {
  // Must be an object even when empty: update() in DescribeSceneState throws if it is given null.
  json backdrop = json::object();
  if (const engine::GameObject* turntable = engine::Find(objects::kTurntable)) {
    const auto* platform = turntable->GetComponent<RotatePlatform>();
    const auto* body = turntable->GetComponent<engine::Rigidbody>();
    // The length drops the direction: a spin of (0, -2, 0) reads as 2. Without a body it reads as
    // 0.
    backdrop["turntable"] = {{"angularSpeed", body ? glm::length(body->angularVelocity) : 0.0f},
                             {"isTouch", platform && platform->isTouch},
                             {"dragging", platform && platform->dragging}};
  }
  if (const engine::GameObject* mover = engine::Find(objects::kMenuRoad)) {
    const auto* road = mover->GetComponent<TileMainMenu>();
    // front() on an empty list is undefined, so the road is left out until it has a tile.
    if (road && !road->activeTiles.empty())
      backdrop["road"] = {{"firstTileZ", road->activeTiles.front()->transform().position().z},
                          {"activeTiles", road->activeTiles.size()}};
  }
  return backdrop;
}

int ActiveCount(const std::vector<engine::GameObject*>& objects) {
  int active = 0;
  for (const engine::GameObject* object : objects) active += object->activeInHierarchy() ? 1 : 0;
  return active;
}

}  // namespace

// Floats widen to double here, which loses nothing.
json VectorJson(glm::vec3 v) {
  return json::array({v.x, v.y, v.z});
}

json DescribeSceneState() {
  json state = {{"scene", engine::Scene::Get().activeSceneName()}};
  if (const GameCanvas* run = GameCanvas::Instance) state["run"] = RunState(*run);
  if (const PlaneController* craft = PlaneController::Instance) state["craft"] = CraftState(*craft);
  // Has to follow the RunState line, whose assignment replaces all of "run" and would wipe this
  // count. With no GameCanvas, the [] creates "run" holding just makasCount.
  if (const PlaneTrigger* trigger = PlaneTrigger::Instance) state["run"]["makasCount"] = trigger->makasCount;
  if (const TileManager* road = TileManager::Instance) {
    state["enemyCount"] = road->enemyCount;
    state["activeTiles"] = road->activeTiles.size();
    state["yarisanCar"] = road->yarisanCar;
  }
  if (const MenuController* menu = MenuController::Instance) {
    state["menu"] = MenuState(*menu);
    state["menu"].update(BackdropState());
  }
  if (CarMenu::Instance && Abilities::Instance)
    state["garage"] = {{"hangiCar", CarMenu::hangiCar()}, {"offer", Abilities::Instance->offer()}};
  // Read through static functions, so the mission is reported in every scene, with or without a
  // ModEkran.
  state["mission"] = {
      {"distanceG", ModEkran::distanceG()}, {"timeG", ModEkran::timeG()}, {"starG", ModEkran::starG()}};
  if (const ObjectPooler* pickups = ObjectPooler::Instance)
    state["activePickups"] = ActiveCount(pickups->pooledObjects);
  return state;
}

// Returns 0 when there is no SesObje or it has no audio source yet.
uint64_t SharedCueSourceId() {
  const SesObje* ses = SesObje::Instance;
  return ses && ses->myAudio ? ses->myAudio->id() : 0;
}

}  // namespace game
