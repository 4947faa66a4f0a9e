/*
 * Each frame reads the triggers a watched animator has fired since the last look, and shows that
 * watch's note for kSeconds when one of them is the refusal and the price, if set, explains it.
 */
#include "menu/refusal_note.h"

#include <cassert>
#include <string>

#include "menu/price_label.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "services/wallet.h"

namespace game {

void RefusalNote::OnStart() {
  for (Watch& watch : watched) {
    assert(watch.animator && watch.note &&
           "RefusalNote: each watch needs the refused button's animator and note");
    // Refusals before the garage first showed are not this visit's.
    watch.animator->ForEachFiredSince(watch.seen, [](const std::string&) {});
    watch.note->SetActive(false);
  }
}

void RefusalNote::OnFrame() {
  for (Watch& watch : watched) {
    // Refused goes first because it moves the read position on; behind Explains, an old refusal
    // could stay unread and raise the note later.
    if (Refused(watch) && Explains(watch)) {
      watch.shownFor = 0;
      watch.note->SetActive(true);
    }
    if (watch.shownFor >= kSeconds) continue;
    watch.shownFor += engine::Time::deltaTime();
    if (watch.shownFor >= kSeconds) watch.note->SetActive(false);
  }
}

bool RefusalNote::Refused(Watch& watch) {
  bool refused = false;
  watch.animator->ForEachFiredSince(watch.seen,
                                    [&](const std::string& trigger) { refused |= trigger == watch.trigger; });
  return refused;
}

bool RefusalNote::Explains(const Watch& watch) {
  if (!watch.price) return true;
  const std::optional<int> price = PriceOnLabel(*watch.price);
  // A label with no readable price gives no note, nor does just enough money: at a price of 500,
  // 499 shows it and 500 does not.
  return price && Money() < *price;
}

}  // namespace game
