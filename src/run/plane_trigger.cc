/*
 * Decides by tag what each thing the craft touches does to the run. The handlers change
 * GameCanvas's fields and labels directly, and effects that last longer than a frame run as
 * sequences, which wait and then finish their change. Hazards and near misses count only while the
 * run is open, whereas pickups and gates are still handled after it has ended. Crash and Finish
 * end the run through PlaneController::EndRun, and the craft's own frame step then shows the
 * outcome.
 */
#include "run/plane_trigger.h"

#include <cassert>

#include "platform/audio/audio_source.h"
#include "platform/core/number_text.h"
#include "platform/core/scene.h"
#include "platform/core/wiring.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/tile_manager.h"
#include "services/scene_names.h"
#include "services/ses_obje.h"

namespace game {
namespace {

// A near miss needs more than this shown speed.
constexpr float kNearMissSpeedShown = 99;
constexpr glm::vec4 kPureGreen{0, 1, 0, 1};

}  // namespace

void PlaneTrigger::OnStart() {
  assert(engine::AllSet(patlamaObje, dumanObje, nosObje) &&
         "PlaneTrigger: the aircraft's template (AircraftTemplates) must give it its explosion, smoke and "
         "flame");
}

void PlaneTrigger::OnTriggerEnter(engine::BoxCollider& other) {
  engine::GameObject& object = other.gameObject();
  const GameCanvas& run = *GameCanvas::Instance;
  const bool open = !PlaneController::Instance->isFinal;
  if (object.CompareTag(tags::kGold)) {
    Gold(object);
  } else if (object.CompareTag(tags::kMakas)) {
    if (open && run.hiz > kNearMissSpeedShown) NearMiss(HasMission(run.runMode()));
  } else if (object.CompareTag(tags::kEnemy)) {
    if (!open) return;
    // From the initial health of 2, the first vehicle costs one point and the second ends the run.
    // An obstacle ends it at any health.
    if (run.health >= 2)
      Hit(object);
    else
      Crash(object);
  } else if (object.CompareTag(tags::kEngel)) {
    if (open) Crash(object);
  } else if (object.CompareTag(tags::kNos)) {
    Nitro(object);
  } else if (object.CompareTag(tags::kKalp)) {
    Heart(object);
  } else if (object.CompareTag(tags::kStar)) {
    Star(object);
  } else if (object.CompareTag(tags::kCheckPoint)) {
    CheckPoint(object);
  } else if (object.CompareTag(tags::kFinish)) {
    Finish();
  }
}

void PlaneTrigger::Gold(engine::GameObject& coin) {
  GameCanvas& run = *GameCanvas::Instance;
  SesObje::Instance->GoldSesi();
  ++run.gold;
  run.goldText->SetText(engine::IntText(run.gold));
  coin.SetActive(false);
}

void PlaneTrigger::NearMiss(bool careerForm) {
  GameCanvas& run = *GameCanvas::Instance;
  SesObje::Instance->MakasSesi();
  engine::Label& gain = careerForm ? *run.timeCombo : *run.scoreCombo;
  // The visible combo panel is what marks a chain as still running. The first near miss sets combo
  // 1 and shows x2 with +100; the next, while the panel is up, sets combo 2 and shows x3 with
  // +200, or +0.2s in the career form.
  if (run.comboContainer->activeSelf()) {
    run.isAgainCombo = true;
    ++run.combo;
    run.comboText->SetText(engine::ShortText("x").AppendInt(run.combo + 1));
    if (careerForm)
      gain.SetText(engine::ShortText("+").AppendFloat(static_cast<float>(run.combo) * 0.1f).Append("s"));
    else
      gain.SetText(engine::ShortText("+").AppendInt(static_cast<long long>(run.combo) * 100));
  } else {
    gain.SetText(careerForm ? "+0.1" : "+100");
    run.comboContainer->SetActive(true);
    run.isCombo = true;
    run.comboText->SetText("x2");
    run.combo = 1;
  }
  StartSequence(careerForm ? TimeComboRun() : ScoreComboRun());
  ++makasCount;
}

void PlaneTrigger::Hit(engine::GameObject& vehicle) {
  GameCanvas& run = *GameCanvas::Instance;
  SesObje::Instance->PatlamaSesi();
  --run.health;
  run.healthSlider->SetValue(static_cast<float>(run.health));
  // The explosion is placed where the vehicle stands, and PatlamaRun then makes it visible.
  patlamaObje->transform().SetPosition(vehicle.transform().position());
  vehicle.SetActive(false);
  --TileManager::Instance->enemyCount;
  StartSequence(PatlamaRun());
}

void PlaneTrigger::Crash(engine::GameObject& wreck) {
  GameCanvas& run = *GameCanvas::Instance;
  SesObje::Instance->myAudio->Stop();
  SesObje::Instance->CrashSesi();
  run.health = 0;
  run.healthSlider->SetValue(0);
  PlaneController& craft = *PlaneController::Instance;
  // The craft becomes the wreck's child and moves with it until EndOfRunStep hands it back. The
  // wreck therefore stays active and, unlike in Hit, the vehicle count is left alone.
  craft.transform().SetParent(&wreck.transform());
  craft.EndRun(PlaneController::Outcome::Crash);
  StartSequence(WreckRun());
}

void PlaneTrigger::Nitro(engine::GameObject& canister) {
  GameCanvas& run = *GameCanvas::Instance;
  SesObje::Instance->StarSesi();
  run.nosTime = 5;
  run.nosSlider->SetValue(5);
  canister.SetActive(false);
}

void PlaneTrigger::Heart(engine::GameObject& heart) {
  GameCanvas& run = *GameCanvas::Instance;
  // A heart can raise health to 3 at most; at 3 it is used up without effect.
  if (run.health <= 2) {
    SesObje::Instance->StarSesi();
    ++run.health;
    run.healthSlider->SetValue(static_cast<float>(run.health));
  }
  heart.SetActive(false);
}

void PlaneTrigger::Star(engine::GameObject& star) {
  GameCanvas& run = *GameCanvas::Instance;
  SesObje::Instance->StarSesi();
  ++run.toplananStar;
  run.ShowStarCount();
  // Equality holds on the star that completes the mission, so the colour is set then and not again
  // for extra stars.
  if (run.toplananStar == run.gorevStar) run.kalanStarText->color = kPureGreen;
  star.SetActive(false);
}

void PlaneTrigger::CheckPoint(engine::GameObject& gate) {
  gate.SetActive(false);
  StartSequence(CheckTimeRun());
}

void PlaneTrigger::Finish() {
  PlaneController& craft = *PlaneController::Instance;
  const GameCanvas& run = *GameCanvas::Instance;
  // Reaching the required number is enough: with gorevStar 2, one star gives UnFinish and two give
  // Finish.
  craft.EndRun(run.toplananStar < run.gorevStar ? PlaneController::Outcome::UnFinish
                                                : PlaneController::Outcome::Finish);
}

engine::Sequence PlaneTrigger::ScoreComboRun() {
  return ComboGainRun(GameCanvas::Instance->scoreComboObj, &GameCanvas::score, 100);
}

engine::Sequence PlaneTrigger::TimeComboRun() {
  return ComboGainRun(GameCanvas::Instance->timeComboObj, &GameCanvas::kalanTime, 0.1f);
}

// The gain is counted when the pop-up goes, from the combo as it stands then.
engine::Sequence PlaneTrigger::ComboGainRun(engine::GameObject* popup, float GameCanvas::*gained,
                                            float perCombo) {
  GameCanvas& run = *GameCanvas::Instance;
  popup->SetActive(true);
  co_await engine::WaitSeconds(0.3f);
  // The member pointer lets one sequence pay into either score or kalanTime: combo 3 adds 300
  // points or 0.3 to the time.
  run.*gained += static_cast<float>(run.combo) * perCombo;
  popup->SetActive(false);
}

engine::Sequence PlaneTrigger::CheckTimeRun() {
  GameCanvas& run = *GameCanvas::Instance;
  run.checkTimeObj->SetActive(true);
  run.kalanTime += 1;
  co_await engine::WaitSeconds(1);
  // The 1 already added is taken off here, so a gate is worth 45% of gorevZaman in total: 100
  // gives 1 at once and 44 a second later.
  run.kalanTime += run.gorevZaman * 0.45f - 1;
  run.checkTimeObj->SetActive(false);
}

engine::Sequence PlaneTrigger::PatlamaRun() {
  GameCanvas& run = *GameCanvas::Instance;
  StartSequence(run.Shake());
  patlamaObje->SetActive(true);
  PlaneController::Instance->speed = 10;
  co_await engine::WaitSeconds(0.5f);
  // A crash during the first half second has set health to 0, and WreckRun switches the smoke on
  // itself. Otherwise the smoke lasts from 0.5 to 5 seconds after the hit, while the explosion
  // goes after 1.
  if (run.health > 0) dumanObje->SetActive(true);
  co_await engine::WaitSeconds(0.5f);
  patlamaObje->SetActive(false);
  co_await engine::WaitSeconds(4);
  dumanObje->SetActive(false);
}

engine::Sequence PlaneTrigger::WreckRun() {
  // An earlier Hit may have left the explosion at another vehicle's position, so it is brought
  // back to its parent's origin first. The smoke is left on when this sequence ends.
  patlamaObje->transform().SetLocalPosition({0, 0, 0});
  patlamaObje->SetActive(true);
  dumanObje->SetActive(true);
  co_await engine::WaitSeconds(1.2f);
  patlamaObje->SetActive(false);
}

}  // namespace game
