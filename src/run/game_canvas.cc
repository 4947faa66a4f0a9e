/*
 * Each frame runs in two halves: the rule steps inherited from RunRules advance the run and leave
 * their results in shown_, then ShowHud turns those results into labels and gauges. The start of
 * the scene comes first, when OnStart picks the camera, reads the saved mode, lays out a career
 * mission if the mode has one, and finds the craft that the frame steps depend on. Pausing is a
 * flag that the frame loop tests, as do the craft and the follow camera. Camera choice and mode
 * live in saved settings, so they carry over from one race to the next.
 */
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

// Null both when the scene has no such object and when the object carries no camera;
// SetCameraEnabled accepts either case.
engine::Camera* CameraOn(const char* objectName) {
  engine::GameObject* object = engine::Find(objectName);
  return object ? object->GetComponent<engine::Camera>() : nullptr;
}

void SetCameraEnabled(engine::Camera* camera, bool enabled) {
  if (camera) camera->SetEnabled(enabled);
}

// Shows a streak's badge as the streak starts and hides it as it ends; whether either happened.
bool ShowStreakBadge(engine::GameObject& badge, RunRules::StreakStep step) {
  using enum RunRules::StreakStep;
  // Any other step leaves the badge as it is, and the false result tells the caller that nothing
  // tied to the badge has to switch either.
  if (step != Started && step != Ended) return false;
  badge.SetActive(step == Started);
  return true;
}

// A drain that did not run this frame has no reading to show, so the gauge keeps its last value.
void ShowGauge(engine::Slider& gauge, const RunRules::Drain& drain) {
  if (drain.ran) gauge.SetValue(drain.reading);
}

}  // namespace

void GameCanvas::OnCreate() {
  KeepFirstInstance();
}

void GameCanvas::OnStart() {
  // The results template and the cameras are not in this list because the code copes without them:
  // Finito returns early and SetCameraEnabled skips a null camera.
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
  // EkstraKontrol reads this position every frame, so it has to be set before the first OnFrame.
  target = &craft->transform();
  health = 3;
  healthSlider->SetValue(static_cast<float>(health));
}

// The craft has a lower execution rank and has already moved this frame, so the speed read here is
// current. Only isFinish stops the rules; after the other outcomes they go on while the craft
// slows down.
void GameCanvas::OnFrame() {
  if (isPaused) return;
  if (engine::Input::Get().IsKeyHeld(engine::Key::Escape)) PauseMenu();
  const PlaneController& craft = *PlaneController::Instance;
  if (craft.isFinish) return;
  // The mission result is written only while isGorevTime holds. Without this reset, ShowHud would
  // go on showing the last mission reading after that flag drops.
  shown_ = {};
  ReadCraft(craft.speed, zeroP->position().z);
  EkstraKontrol();
  SkorHesap();
  Combo();
  Nos();
  if (isGorevTime) GorevKontrol();
  ShowHud();
}

// Every figure the frame's rules changed, and only those, so that each label changes in the frame its
// figure does.
void GameCanvas::ShowHud() {
  hizText->SetText(engine::IntText(engine::TruncateToInt(hiz)));
  distanceText->SetText(engine::OneDecimalText(distance));
  if (Counting(shown_.highSpeed)) highSpeedText->SetText(engine::OneDecimalText(hsTimer));
  if (Counting(shown_.oppositeLane)) tersSeritText->SetText(engine::OneDecimalText(tsTimer));
  // In the default rounding mode halves go to the even neighbour, so 12.5 shows as 12 and 13.5 as
  // 14.
  if (shown_.score) scoreText->SetText(engine::IntText(static_cast<long long>(std::nearbyint(score))));
  ShowGauge(*comboSlider, shown_.combo);
  ShowGauge(*nosSlider, shown_.nitro);
  if (!shown_.mission.ran) return;
  yolSlider->SetValue(RoadDone());
  kalanYolText->SetText(engine::OneDecimalText(kalanYol).Append("km"));
  kalanTimeText->SetText(engine::OneDecimalText(shown_.mission.reading));
}

// When Escape calls this from OnFrame, the rest of that frame still runs; the pause takes hold
// from the next one.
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
  // Set before the load is requested, so the flag is already true when the menu scene starts.
  MenuController::isOyundan() = true;
  engine::SceneManager::LoadScene(kMenuScene);
}

void GameCanvas::Finito() {
  if (!finishCanvas) return;  // a scene built without a results screen just stays on the road
  engine::Instantiate(finishCanvas);
}

// A first launch has no saved mode, so 0 is stored before it is read. The mode is set before
// HasMission is asked, because the answer decides whether the career gates are laid at all.
void GameCanvas::OyunModAtama() {
  if (!Has(kMod)) Write(kMod.key, 0);
  SetMode(Read(kMod));
  if (HasMission(runMode())) GorevAtama();
}

void GameCanvas::EkstraKontrol() {
  const float dt = engine::Time::deltaTime();
  shown_.highSpeed = RunHighSpeed(dt);
  // The trail follows the badge: it is switched only in the frames where a high-speed streak
  // starts or ends. The opposite-lane streak below has a badge but no trail.
  if (ShowStreakBadge(*highSpeedContainer, shown_.highSpeed))
    SetTrail(shown_.highSpeed == StreakStep::Started);
  shown_.oppositeLane = RunOppositeLane(target->position(), dt);
  ShowStreakBadge(*tersSeritContainer, shown_.oppositeLane);
}

void GameCanvas::SkorHesap() {
  shown_.score = RunScore(engine::Time::deltaTime());
}

void GameCanvas::Combo() {
  shown_.combo = RunCombo(engine::Time::deltaTime());
  if (shown_.combo.ranOut) comboContainer->SetActive(false);
}

void GameCanvas::Nos() {
  shown_.nitro = RunNitro(engine::Time::deltaTime());
  if (shown_.nitro.ranOut) HideNitroFlame();
}

// The checkpoint stands halfway to the finish: with the finish line at z 400 it is placed at 200.
// Both gates become children of the tile manager, so they move along with it.
void GameCanvas::GorevAtama() {
  levelCanvas->SetActive(true);
  SetMission(CareerTargets());
  ShowMission();
  engine::Transform* road = &tileManager->transform();
  const glm::quat noRotation(1, 0, 0, 0);
  engine::Instantiate(checkPointLine, {0, -6, spanwZ_Finishline * 0.5f}, noRotation)
      .transform()
      .SetParent(road);
  engine::Instantiate(finishLine, {0, -7, spanwZ_Finishline}, noRotation).transform().SetParent(road);
}

void GameCanvas::ShowMission() {
  UnFinishText->SetText(engine::ShortText("Collect ").AppendInt(gorevStar));
  checkTime->SetText(engine::ShortText("+").AppendFloat(CheckpointBonus()).Append("s"));
  ShowStarCount();
}

void GameCanvas::GorevKontrol() {
  PlaneController& craft = *PlaneController::Instance;
  shown_.mission = RunMission(engine::Time::deltaTime(), craft.isFinal);
  // EndRun only raises flags. The craft has already had its turn this frame, so the time-up banner
  // appears on its next one.
  if (shown_.mission.ranOut) craft.EndRun(PlaneController::Outcome::TimeUp);
}

void GameCanvas::ShowStarCount() {
  kalanStarText->SetText(engine::IntText(toplananStar).Append("/").AppendInt(gorevStar));
}

// A saved 0 means the head camera and anything else the top camera; a first launch stores 0. The
// finish camera starts switched off, whatever was saved.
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
  // This is the view before the switch, which is why the head camera is enabled when it is true.
  // From a saved 0, the head camera goes off, the top one on, and 1 is stored.
  const bool top = Read(kCamera) != 0;
  SetCameraEnabled(headCamera, top);
  SetCameraEnabled(topCamera, !top);
  Write(kCamera.key, top ? 0 : 1);
}

// The saved choice is left alone, so the next race opens with the view the player picked.
void GameCanvas::FinalCamera() {
  SetCameraEnabled(finishCam, true);
  SetCameraEnabled(headCamera, false);
  SetCameraEnabled(topCamera, false);
}

void GameCanvas::SetTrail(bool on) {
  PlaneController::Instance->trailAnim->SetBool("Trail", on);
}

void GameCanvas::HideNitroFlame() {
  PlaneTrigger::Instance->nosObje->SetActive(false);
}

GameCanvas::MissionTargets GameCanvas::CareerTargets() {
  return {.distance = ModEkran::distanceG(),
          .time = ModEkran::timeG(),
          .stars = ModEkran::starG(),
          .level = ReadCareerLevel(kOynananLevel)};
}

// Falls back to the top camera even when that one is disabled, and gives null if the fallback was
// not found, so callers test the result.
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
    // Full strength for the first three quarters, then a linear fade. With duration 0.3 and
    // magnitude 0.1, the amplitude is 0.1 up to 0.225 s and 0.04 at 0.27 s. The last pass has a
    // fade of 1 and lands exactly on home.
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
