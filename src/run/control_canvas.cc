/*
 * Turns a press or release of the nitro button into effects, sound and the shared isNos flag.
 * GameCanvas reads that flag each frame to drain the nitro time, and can clear it itself before
 * the button is released.
 */
#include "run/control_canvas.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/plane_trigger.h"
#include "services/ses_obje.h"

namespace game {
namespace {

void ShowNitroEffects(bool shown) {
  // Each effect is checked separately, so a missing one does not stop the other.
  if (PlaneController::Instance && PlaneController::Instance->speedParticle)
    PlaneController::Instance->speedParticle->SetActive(shown);
  if (PlaneTrigger::Instance && PlaneTrigger::Instance->nosObje)
    PlaneTrigger::Instance->nosObje->SetActive(shown);
}

}  // namespace

void ControlCanvas::NosDown() {
  ShowNitroEffects(true);
  GameCanvas::Instance->isNos = true;
  SesObje::Instance->NosSesi();
}

void ControlCanvas::NosUp() {
  ShowNitroEffects(false);
  GameCanvas::Instance->isNos = false;
  SesObje::Instance->myAudio->Stop();
}

}  // namespace game
