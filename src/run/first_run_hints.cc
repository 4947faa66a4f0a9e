/*
 * Decides each frame which of two hint lines, if either, is on screen. OnFrame keeps two clocks,
 * one for the whole flight and one for the current slow spell, and both stand still during a
 * pause. It asks StillToLearn about each hint and hands its choice to Show.
 */
#include "run/first_run_hints.h"

#include <cassert>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/wiring.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "services/settings_keys.h"

namespace game {

void FirstRunHints::OnStart() {
  assert(engine::AllSet(throttleHint, heightHint) && "FirstRunHints: the HUD builder gives it both hints");
  Show(nullptr);
}

void FirstRunHints::OnFrame() {
  const GameCanvas& run = *GameCanvas::Instance;
  const PlaneController* craft = PlaneController::Instance;
  if (!craft || run.isPaused) return;
  if (craft->isFinal) return Show(nullptr);
  const float dt = engine::Time::deltaTime();
  flown_ += dt;
  // One frame at half the top speed or above restarts the count, so slow spells do not add up.
  slowFor_ = craft->speed < kSlowShare * craft->topSpeed ? slowFor_ + dt : 0;
  // Both are asked before either hint is chosen, so a use is saved even while the other line
  // shows.
  const bool throttle = StillToLearn(kHintThrottle, craft->throttle > kThrottleFound);
  const bool height = StillToLearn(kHintHeight, run.gold > 0);
  // One line at a time, the throttle's first: a craft at a crawl reaches few coins anyway.
  if (throttle && slowFor_ >= kSlowSeconds) return Show(throttleHint);
  if (height && flown_ >= kNoCoinSeconds) return Show(heightHint);
  Show(nullptr);
}

bool FirstRunHints::StillToLearn(int bit, bool usedNow) {
  const int learned = Read(kHintsLearned);
  if (learned & bit) return false;
  if (!usedNow) return true;
  // OR keeps the other hint's bit.
  Write(kHintsLearned.key, learned | bit);
  return false;
}

void FirstRunHints::Show(engine::GameObject* shown) {
  // A null argument matches neither hint, so both are hidden.
  for (engine::GameObject* hint : {throttleHint, heightHint})
    if (hint->activeSelf() != (hint == shown)) hint->SetActive(hint == shown);
}

}  // namespace game
