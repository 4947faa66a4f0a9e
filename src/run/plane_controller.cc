/*
 * Turns throttle, nitro and steering input into the craft's speed and position, and brings it to
 * rest once the run is over. While the run lasts, a frame accelerates first, then steers with the
 * agility that the new speed gives, then sets the engine sound. EndRun only raises flags; from the
 * next unpaused frame on, OnFrame hands over to EndOfRunStep, which ignores steering and throttle.
 */
#include "run/plane_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/slider.h"
#include "run/flight_figures.h"
#include "run/game_canvas.h"
#include "run/tile_manager.h"
#include "services/ses_obje.h"
#include "services/settings_keys.h"

namespace game {

void PlaneController::OnCreate() {
  KeepFirstInstance();
}

void PlaneController::OnStart() {
  planeAudio = gameObject().GetComponent<engine::AudioSource>();
  // Remembered because a wreck gets another parent, and EndOfRunStep has to put it back under this
  // one.
  parent = transform().parent();
  UcakOzellikleriAta();
  _animator = gameObject().GetComponent<engine::Animator>();
}

void PlaneController::UcakOzellikleriAta() {
  const FlightFigures figures =
      FlightFigures::Of(TileManager::Instance ? TileManager::Instance->yarisanCar : 0);
  topSpeed = figures.topSpeed;
  ivmeRate = figures.acceleration;
  manevraRate = figures.agility;

  const float r = ivmeRate;
  // The top key's divisor vanishes at engine level 20, which free upgrades can pass; holding it at 16
  // from level 10 on keeps every level up to the cap exact and the acceleration finite beyond it.
  const float topKeyDivisor = std::max(32 - 16 * r, 16.0f);
  // Acceleration falls as speed rises, and topSpeed must be set by now. With r at 0.4 the keys
  // hold 0.4, 0.2 and 0.1, then 0.4 / 25.6, about 0.016, at top speed.
  hizaBagliIvme = engine::Curve{{10, r}, {20, r * 0.5f}, {30, r * 0.25f}, {topSpeed, r / topKeyDivisor}};
  hizaBagliLane = engine::Curve{{10, manevraRate * 0.5f}, {90, manevraRate}};
}

void PlaneController::OnFrame() {
  const float dt = engine::Time::deltaTime();
  if (GameCanvas::Instance->isPaused) {
    // Pitch 0 rather than Stop, so that EngineSound can bring the engine back just by setting the
    // pitch.
    if (planeAudio) planeAudio->SetPitch(0);
    return;
  }
  if (pervane) pervane->transform().Rotate({0, speed * 1000 * dt, 0});
  if (isFinal) {
    EndOfRunStep();
    return;
  }
  if (isJet)
    for (engine::GameObject* flame : jet) {
      const glm::vec3 scale = flame->transform().localScale();
      // Only the flame's length follows the throttle, from 2 at rest to 6 at full.
      flame->transform().SetLocalScale({scale.x, scale.y, throttle * 4 + 2});
    }
  Accelerate();
  const float agility = hizaBagliLane.Evaluate(speed);
  glm::vec3 position = transform().position();
  position.x = Steer(position.x, flyAxis.x, targetX, kMaxX, "X", agility);
  position.y = Steer(position.y, flyAxis.y, targetY, kMaxY, "Y", agility);
  transform().SetPosition(position);
  EngineSound();
}

void PlaneController::Accelerate() {
  const float a = hizaBagliIvme.Evaluate(speed);
  // Nitro comes first and ignores the throttle, up to 10 above top speed. Otherwise the throttle
  // sets a goal: at 0.5 with a top speed of 60 the craft gains below 30 and loses speed from there
  // on, but never starts a loss at 10.2 or less.
  if (GameCanvas::Instance->isNos && speed < topSpeed + 10)
    speed += 2 * a;
  else if (throttle > 0.2f && speed < topSpeed * throttle)
    speed += a;
  else if (speed > 10.2f)
    speed -= 2 * a;
}

float PlaneController::Steer(float current, float axis, float target, float limit, const char* animationFloat,
                             float agility) {
  // A centred stick gives 0 and the craft holds its place. With axis 0.5, agility 1, axisSense 0.2
  // and a frame of 0.02 s the share is 0.002, so a craft at 0 heading for 15 moves 0.03.
  const float t = std::clamp(axisSense * engine::Time::deltaTime() * agility * std::abs(axis), 0.0f, 1.0f);
  const float heading = target * (axis < 0 ? -1.0f : 1.0f);
  float next = current + (heading - current) * t;
  float shown = axis;
  if (next < -limit || next > limit) {
    next = std::clamp(next, -limit, limit);
    shown = 0;
  }
  if (_animator) _animator->SetFloat(animationFloat, shown);
  return next;
}

void PlaneController::EngineSound() {
  const float pitch = speed / topSpeed + 0.7f;
  GameCanvas::Instance->hizSlider->SetValue(pitch);
  if (planeAudio) planeAudio->SetPitch(pitch);
}

// Several outcome flags can be set at once, and the order of these tests decides which one is
// shown: a crash hides a finish.
void PlaneController::ShowOutcome() {
  GameCanvas& run = *GameCanvas::Instance;
  if (isCrash) {
    run.controlCanvas->SetActive(false);
    run.crack->SetActive(true);
  } else if (isTimeUp) {
    run.controlCanvas->SetActive(false);
    run.timeIsUp->SetActive(true);
  } else if (isFinish) {
    SesObje::Instance->VictorySesi();
    run.controlCanvas->SetActive(false);
    run.FinalCamera();
  } else if (isUnFinish) {
    run.controlCanvas->SetActive(false);
    run.unFinishStar->SetActive(true);
    run.FinalCamera();
  }
  // Faster craft brake harder, so stops take a similar time: 60 at 15 per second and 40 at 10 both
  // take 4 seconds.
  slowCo = speed > 50 ? 15.0f : speed > 30 ? 10.0f : 7.0f;
  isSonucAta = true;
}

void PlaneController::EndOfRunStep() {
  const float dt = engine::Time::deltaTime();
  if (!isSonucAta) ShowOutcome();
  if (planeAudio) planeAudio->Stop();
  // Once a wreck has been carried past z -12 it returns to its first parent and is no longer
  // dragged along by what it hit.
  if (transform().position().z < -12 && isCrash && speed > 0) {
    transform().SetParent(parent);
    speed -= dt * slowCo;
  } else if (speed > 0) {
    speed -= dt * slowCo;
  }
  if (speed > 0) return;
  speed = 0;
  // This step keeps running after the craft has stopped; the flag ensures the results screen is
  // requested once.
  if (isZeroSpeed) return;
  isZeroSpeed = true;
  GameCanvas::Instance->Finito();
}

void PlaneController::EndRun(Outcome outcome) {
  switch (outcome) {
    case Outcome::Crash:
      isCrash = true;
      break;
    case Outcome::TimeUp:
      isTimeUp = true;
      break;
    case Outcome::Finish:
      isFinish = true;
      break;
    case Outcome::UnFinish:
      isUnFinish = true;
      break;
  }
  isFinal = true;
}

}  // namespace game
