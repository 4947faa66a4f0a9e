/*
 * Copies the run's figures out of the live hubs into a plain struct. GameCanvas and
 * PlaneController are both required; PlaneTrigger and FinishCanvas only add to the result.
 */
#include "assets/run_figures.h"

#include "run/finish_canvas.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/plane_trigger.h"

namespace game {

std::optional<RunFigures> CurrentRunFigures() {
  const GameCanvas* run = GameCanvas::Instance;
  const PlaneController* craft = PlaneController::Instance;
  if (!run || !craft) return std::nullopt;
  RunFigures figures;
  figures.health = run->health;
  figures.isFinal = craft->isFinal;
  figures.isCrash = craft->isCrash;
  figures.isTimeUp = craft->isTimeUp;
  figures.isFinish = craft->isFinish;
  figures.isUnFinish = craft->isUnFinish;
  figures.distance = run->distance;
  figures.score = run->score;
  figures.nearMisses = PlaneTrigger::Instance ? PlaneTrigger::Instance->makasCount : 0;
  figures.coins = run->gold;
  figures.stars = run->toplananStar;
  figures.starsNeeded = run->gorevStar;
  figures.zorluk = run->zorluk;
  figures.kalanTime = run->kalanTime;
  // Until the results screen has started, pricing stays empty, which differs from a run priced at
  // 0. The values fill Pricing by position and are listed in its order: distance, coins,
  // highSpeed, nearMisses, oppositeLane, finish, total.
  if (const FinishCanvas* results = FinishCanvas::Instance; results && results->started())
    figures.pricing = RunFigures::Pricing{results->dM, results->gM, results->sM,        results->mM,
                                          results->tM, results->fM, results->totalMoney};
  return figures;
}

}  // namespace game
