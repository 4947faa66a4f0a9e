#include "run/game_canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "menu/menu_controller.h"
#include "menu/mod_ekran.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/wiring.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "run/plane_controller.h"
#include "run/plane_trigger.h"
#include "services/reklam_script.h"
#include "services/run_mode.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"

namespace game {
namespace {

// Difficulty steps begin above these scores: 500, 1000, 2000, 4000, 8000 with the defaults.
constexpr float kHighSpeedShown = 100;
constexpr float kScoringSpeedShown = 60;
constexpr float kComboWindow = 3;

engine::Camera* CameraOn(const char* objectName) {
  engine::GameObject* object = engine::Find(objectName);
  return object ? object->GetComponent<engine::Camera>() : nullptr;
}

void SetCameraEnabled(engine::Camera* camera, bool enabled) {
  if (camera) camera->SetEnabled(enabled);
}

}  // namespace

void GameCanvas::OnCreate() {
  KeepFirstInstance();
}

void GameCanvas::OnStart() {
  assert(engine::AllSet(zeroP, controlCanvas, timeIsUp, unFinishStar, pauseMenu, healthSlider, yolSlider,
                        hizSlider, comboSlider, nosSlider, hizText, distanceText, highSpeedText,
                        tersSeritText, goldText, scoreText, scoreCombo, timeCombo, checkTime, comboText,
                        kalanYolText, kalanTimeText, kalanStarText, UnFinishText, highSpeedContainer,
                        tersSeritContainer, comboContainer, scoreComboObj, timeComboObj, checkTimeObj,
                        levelCanvas, tileManager) &&
         "GameCanvas: BuildRaceScene, BuildRaceHud and BuildControlOverlay must set every HUD reference");
  // No banner covers a run, also when the race is the first scene the game opens.
  if (ReklamScript::Instance) ReklamScript::Instance->DestroyBannerAd();
  CameraStartCheck();
  OyunModAtama();
  engine::GameObject* craft = engine::FindWithTag(tags::kPlayer);
  assert(craft && "the race scene needs the craft, tagged Player, before the HUD starts");
  target = &craft->transform();
  health = 3;
  healthSlider->SetValue(static_cast<float>(health));
}

void GameCanvas::OnFrame() {
  if (isPaused) return;
  if (engine::Input::Get().IsKeyHeld(engine::Key::Escape)) PauseMenu();
  const PlaneController& craft = *PlaneController::Instance;
  if (craft.isFinish) return;
  hiz = 4 * craft.speed;
  hizText->SetText(engine::IntText(engine::TruncateToInt(hiz)));
  distance = zeroP->position().z / -1000;
  distanceText->SetText(engine::OneDecimalText(distance));
  EkstraKontrol();
  SkorHesap();
  Combo();
  Nos();
  if (isGorevTime) GorevKontrol();
}

void GameCanvas::PauseMenu() {
  pauseMenu->SetActive(true);
  isPaused = true;
}

void GameCanvas::Resume() {
  pauseMenu->SetActive(false);
  isPaused = false;
}

void GameCanvas::Restart() {
  engine::SceneManager::LoadScene(kRaceScene);
}

void GameCanvas::Home() {
  MenuController::isOyundan = true;
  engine::SceneManager::LoadScene(kMenuScene);
}

void GameCanvas::Finito() {
  if (!finishCanvas) return;  // a scene built without a results screen just stays on the road
  engine::Instantiate(finishCanvas);
}

void GameCanvas::OyunModAtama() {
  if (!Has(kMod)) Write(kMod.key, 0);
  mod = Read(kMod);
  isHasTers = HasOncomingTraffic(runMode());
  if (HasMission(runMode())) GorevAtama();
}

void GameCanvas::EkstraKontrol() {
  const float dt = engine::Time::deltaTime();
  if (hiz > kHighSpeedShown) {
    if (!yuksekHiz) {
      highSpeedContainer->SetActive(true);
      PlaneController::Instance->trailAnim->SetBool("Trail", true);
      yuksekHiz = true;
    }
    hsTimer += dt;
    highSpeedText->SetText(engine::OneDecimalText(hsTimer));
  }
  if (hiz < kHighSpeedShown && yuksekHiz) {
    highSpeedContainer->SetActive(false);
    PlaneController::Instance->trailAnim->SetBool("Trail", false);
    highSpeedTimer += hsTimer;
    hsTimer = 0;
    yuksekHiz = false;
  }
  if (!isHasTers) return;
  const glm::vec3 craft = target->position();
  if (craft.x < -0.5f && craft.y < -3) {
    if (!tersSerit) {
      tersSeritContainer->SetActive(true);
      tersSerit = true;
    }
    tsTimer += dt;
    tersSeritText->SetText(engine::OneDecimalText(tsTimer));
  }
  if (tersSerit && (craft.x > -0.5f || craft.y > -3)) {
    tersSeritContainer->SetActive(false);
    tersSeritTimer += tsTimer;
    tsTimer = 0;
    tersSerit = false;
  }
}

void GameCanvas::SkorHesap() {
  if (hiz > kScoringSpeedShown) {
    score += engine::Time::deltaTime() * hiz / 15;
    scoreText->SetText(engine::IntText(static_cast<long long>(std::nearbyint(score))));
  }
  if (score > static_cast<float>(scoreToNext) && zorluk < maxZorluk) {
    scoreToNext *= 2;
    ++zorluk;
  }
}

void GameCanvas::Combo() {
  if (!isCombo) return;
  comboTime -= engine::Time::deltaTime();
  comboSlider->SetValue(comboTime);
  if (isAgainCombo) {
    isAgainCombo = false;
    comboTime = kComboWindow;
  } else if (comboTime < 0) {
    isCombo = false;
    comboContainer->SetActive(false);
    comboTime = kComboWindow;
  }
}

void GameCanvas::Nos() {
  if (!isNos) return;
  nosTime -= engine::Time::deltaTime();
  nosSlider->SetValue(nosTime);
  if (nosTime < 0) {
    isNos = false;
    PlaneTrigger::Instance->nosObje->SetActive(false);
  }
}

void GameCanvas::GorevAtama() {
  isGorevTime = true;
  levelCanvas->SetActive(true);
  spanwZ_Finishline = ModEkran::distanceG;
  gorevZaman = ModEkran::timeG;
  gorevStar = ModEkran::starG;
  UnFinishText->SetText(engine::ShortText("Collect ").AppendInt(gorevStar));
  oynananLevel = ReadCareerLevel(kOynananLevel);
  if (oynananLevel >= 6) isHasTers = true;
  kalanTime = gorevZaman * 0.55f;
  checkTime->SetText(engine::ShortText("+").AppendFloat(gorevZaman * 0.45f).Append("s"));
  ShowStarCount();
  engine::Transform* road = &tileManager->transform();
  const glm::quat noRotation(1, 0, 0, 0);
  engine::Instantiate(checkPointLine, {0, -6, spanwZ_Finishline * 0.5f}, noRotation)
      .transform()
      .SetParent(road);
  engine::Instantiate(finishLine, {0, -7, spanwZ_Finishline}, noRotation).transform().SetParent(road);
}

void GameCanvas::GorevKontrol() {
  PlaneController& craft = *PlaneController::Instance;
  if (craft.isFinal) return;
  const float totalKm = spanwZ_Finishline / 1000;
  yolSlider->SetValue(distance / totalKm * 100);
  kalanYol = totalKm - distance;
  kalanYolText->SetText(engine::OneDecimalText(kalanYol).Append("km"));
  kalanTime -= engine::Time::deltaTime();
  kalanTimeText->SetText(engine::OneDecimalText(kalanTime));
  if (kalanTime < 0) craft.EndRun(PlaneController::Outcome::TimeUp);
}

void GameCanvas::ShowStarCount() {
  kalanStarText->SetText(engine::IntText(toplananStar).Append("/").AppendInt(gorevStar));
}

void GameCanvas::CameraStartCheck() {
  headCamera = CameraOn(objects::kCarCamera);
  topCamera = CameraOn(objects::kMainCamera);
  SetCameraEnabled(finishCam, false);
  if (!Has(kCamera)) Write(kCamera.key, 0);
  const bool top = Read(kCamera) != 0;
  SetCameraEnabled(headCamera, !top);
  SetCameraEnabled(topCamera, top);
}

void GameCanvas::ChangeCamera() {
  const bool top = Read(kCamera) != 0;
  SetCameraEnabled(headCamera, top);
  SetCameraEnabled(topCamera, !top);
  Write(kCamera.key, top ? 0 : 1);
}

void GameCanvas::FinalCamera() {
  SetCameraEnabled(finishCam, true);
  SetCameraEnabled(headCamera, false);
  SetCameraEnabled(topCamera, false);
}

engine::Camera* GameCanvas::ActiveRunCamera() const {
  return headCamera && headCamera->enabled() ? headCamera : topCamera;
}

engine::Sequence GameCanvas::Shake() {
  engine::Camera* camera = ActiveRunCamera();
  if (!camera) co_return;
  const glm::vec3 home = camera->transform().position();
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    const float fade = std::clamp(elapsed / duration * 4 - 3, 0.0f, 1.0f);
    const float amplitude = (1 - fade) * magnitude;
    const float r1 = engine::Random::Value();
    const float r2 = engine::Random::Value();
    if (engine::Camera* active = ActiveRunCamera())
      active->transform().SetPosition(
          {home.x + (2 * r1 - 1) * amplitude, home.y + (2 * r2 - 1) * amplitude, home.z});
    co_await engine::NextFrame();
  }
  if (engine::Camera* active = ActiveRunCamera()) active->transform().SetPosition(home);
}

}  // namespace game
