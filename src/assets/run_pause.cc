#include "assets/run_pause.h"

#include "run/game_canvas.h"
#include "run/plane_controller.h"

namespace game {

void PauseRunInProgress() {
  GameCanvas* run = GameCanvas::Instance;
  if (!run || run->isPaused) return;
  // Once the run has ended the results are on their way, and the pause overlay has nothing to hold.
  if (PlaneController::Instance && PlaneController::Instance->isFinal) return;
  run->PauseMenu();
}

bool RunPaused() {
  const GameCanvas* run = GameCanvas::Instance;
  return run && run->isPaused;
}

}  // namespace game
