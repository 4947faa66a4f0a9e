/*
 * Turns changes in the run's counters into particle bursts by comparing them with remembered
 * values. OnStart takes the first readings, so whatever the counters already hold sets off
 * nothing; OnAfterFrame emits on a difference and then stores the new values. The exhaust has no
 * such memory and follows the throttle directly.
 */
#include "run/craft_effects.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/fx/particle_emitter.h"
#include "platform/fx/particle_system.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/plane_trigger.h"

namespace game {

void CraftEffects::OnStart() {
  if (!road)
    if (engine::GameObject* found = engine::Find(roadEffectsName))
      road = found->GetComponent<engine::ParticleSystem>();
  for (engine::ParticleEmitter* emitter : roadEmitters)
    if (road) emitter->system = road;
  const GameCanvas& run = *GameCanvas::Instance;
  coins_ = run.gold;
  stars_ = run.toplananStar;
  health_ = run.health;
  nitro_ = run.nosTime;
  if (const PlaneTrigger* trigger = gameObject().GetComponent<PlaneTrigger>())
    nearMisses_ = trigger->makasCount;
}

void CraftEffects::OnAfterFrame() {
  const GameCanvas& run = *GameCanvas::Instance;
  const PlaneController& craft = *PlaneController::Instance;
  const glm::vec3 at = transform().position();
  // Half throttle with nitro on gives 0.35 + 0.5 + 1 = 1.85.
  if (exhaust) exhaust->intensity = craft.isFinal ? 0 : 0.35f + craft.throttle + (run.isNos ? 1 : 0);
  if (!carried) return;
  if (const PlaneTrigger* trigger = gameObject().GetComponent<PlaneTrigger>();
      trigger && trigger->makasCount != nearMisses_) {
    nearMisses_ = trigger->makasCount;
    carried->Emit(nearMiss, at + glm::vec3(0, -0.4f, 0));
  }
  // A fall in gold is stored without a burst, so the next coin still counts as a rise.
  if (run.gold != coins_) {
    if (run.gold > coins_) carried->Emit(coin, at);
    coins_ = run.gold;
  }
  // A star, a heart or a canister: each changes one of these.
  if (run.toplananStar > stars_ || run.health > health_ || run.nosTime > nitro_ + 0.5f)
    carried->Emit(pickup, at);
  // Stored even when nothing was emitted: if nitro falls from 5 to 3, the next rise is measured
  // from 3.
  stars_ = run.toplananStar;
  health_ = run.health;
  nitro_ = run.nosTime;
  if (craft.isCrash && !crashed_ && road) {
    road->Emit(crashFire, at);
    road->Emit(crashDebris, at);
  }
  crashed_ = craft.isCrash;
}

}  // namespace game
