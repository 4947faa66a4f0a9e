/*
 * Polls the selected aircraft every frame and keeps three figures, their bars and its name up to
 * date. A change of aircraft is written at once, while a rise in a figure sets a new target that
 * OnFrame eases towards over kRiseSeconds. Purchases are noticed by comparing stored state with
 * what was last seen, so the code that sells needs no call into this panel.
 */
#include "menu/flight_figures_panel.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "menu/car_menu.h"
#include "menu/purchase_burst.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/time.h"
#include "platform/core/wiring.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "services/settings_keys.h"

namespace game {
namespace {

// The levels the garage's upgrade bars end at.
constexpr float kTopLevel = 10;
// The HUD shows four times the craft's speed, and a frame at low speed adds the acceleration.
constexpr float kShownSpeed = 4;
// Turns a gain per frame into a gain per second: an acceleration of 0.01 shows as 4 * 0.01 * 60 =
// 2.4 km/h/s.
constexpr float kFramesASecond = 60;

// Aircraft 0 counts as owned whatever the save says.
bool Owned(int aircraft) {
  return aircraft == 0 || Read(kCarOwned[aircraft]) == 1;
}

}  // namespace

std::array<float, FlightFiguresPanel::kFigures> FlightFiguresPanel::Shown(const FlightFigures& figures) {
  return {kShownSpeed * figures.topSpeed, kShownSpeed * figures.acceleration * kFramesASecond,
          figures.agility};
}

std::array<float, FlightFiguresPanel::kFigures> FlightFiguresPanel::Tops() {
  return Shown(FlightFigures::AtLevels(kTopLevel, kTopLevel));
}

void FlightFiguresPanel::OnStart() {
  assert(engine::AllSet(nameText, burst, static_cast<CarMenu*>(CarMenu::Instance)) &&
         std::all_of(rows.begin(), rows.end(),
                     [](const Row& row) { return row.value && row.bar && row.anim; }) &&
         "FlightFiguresPanel: the garage builder gives it its labels, bars, animators and burst");
  // The bars take the same conversion as the values they show, so both stay on one scale.
  const std::array<float, kFigures> tops = Tops();
  for (int i = 0; i < kFigures; ++i) rows[i].bar->SetRange(0, tops[i]);
}

void FlightFiguresPanel::OnFrame() {
  const int aircraft = CarMenu::hangiCar();
  // Returning here keeps a switch to a better aircraft from being celebrated as an upgrade.
  if (aircraft != aircraft_) return ShowAircraft(aircraft);
  const std::array<float, kFigures> now = Shown(FlightFigures::Of(aircraft));
  for (int i = 0; i < kFigures; ++i) {
    if (now[i] <= target_[i]) continue;
    // Rising from wherever the count has got to, should two upgrades come close together.
    from_ = target_;
    // Takes in all three figures, so others that rose in the same frame count up too; the break
    // leaves the pop and burst to the first one found.
    target_ = now;
    rising_ = 0;
    Celebrate(rows[i].anim, rows[i].value->gameObject());
    break;
  }
  // owned_ makes this fire once, on the change from not owned to owned.
  if (!owned_ && Owned(aircraft)) {
    owned_ = true;
    Celebrate(nameAnim, nameText->gameObject());
  }
  // At rest the labels and bars are left alone.
  if (rising_ >= kRiseSeconds) return;
  rising_ = std::min(rising_ + engine::Time::deltaTime(), kRiseSeconds);
  // Eases out, fast first and slow at the end: halfway through the time the share is 1 - 0.5 * 0.5
  // = 0.75, so a count from 200 to 220 shows 215. At full time it is exactly 1 and lands on the
  // target.
  const float share = 1 - (1 - rising_ / kRiseSeconds) * (1 - rising_ / kRiseSeconds);
  std::array<float, kFigures> shown{};
  for (int i = 0; i < kFigures; ++i) shown[i] = from_[i] + (target_[i] - from_[i]) * share;
  Write(shown);
}

void FlightFiguresPanel::ShowAircraft(int aircraft) {
  // Kept unclamped, as OnFrame compares it with the raw selection; a clamped copy would never
  // match an out-of-range one.
  aircraft_ = aircraft;
  owned_ = Owned(aircraft);
  nameText->SetText(CarMenu::Instance->cars[ClampAircraft(aircraft)]->name());
  target_ = from_ = Shown(FlightFigures::Of(aircraft));
  // Marks the count as finished, so the new aircraft's figures stand still.
  rising_ = kRiseSeconds;
  Write(target_);
}

void FlightFiguresPanel::Write(const std::array<float, kFigures>& values) {
  rows[0].value->SetText(engine::ShortText().AppendInt(std::lround(values[0])).Append(" km/h"));
  rows[1].value->SetText(engine::ShortText().AppendInt(std::lround(values[1])).Append(" km/h/s"));
  rows[2].value->SetText(engine::OneDecimalText(values[2]));
  for (int i = 0; i < kFigures; ++i) rows[i].bar->SetValue(values[i]);
}

void FlightFiguresPanel::Celebrate(engine::Animator* anim, const engine::GameObject& over) {
  anim->SetTrigger("yes");
  burst->Play(over);
}

}  // namespace game
