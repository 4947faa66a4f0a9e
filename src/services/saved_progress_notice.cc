/*
 * Asks the settings store for a notice on each frame while none is up, shows its text for the set
 * time, then hides the panel. The store is not asked while a notice is showing, so a later one
 * waits there.
 */
#include "services/saved_progress_notice.h"

#include <cassert>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/label.h"
#include "services/game_texts.h"

namespace game {
namespace {

std::string_view TextOf(engine::SettingsStore::Notice notice) {
  return Text(notice == engine::SettingsStore::Notice::ProgressReset ? GameText::ProgressReset
                                                                     : GameText::ProgressCannotBeSaved);
}

}  // namespace

void SavedProgressNotice::OnStart() {
  assert(panel && message && "SavedProgressNotice needs its panel and message; build it with its scene");
  panel->SetActive(false);
}

void SavedProgressNotice::OnFrame() {
  if (showing_) {
    shownFor_ += engine::Time::unscaledDeltaTime();
    if (shownFor_ < seconds) return;
    panel->SetActive(false);
    showing_ = false;
  }
  // Also reached in the frame that hides a notice, so a waiting one follows without a gap.
  const auto notice = engine::SettingsStore::Get().TakeNotice();
  if (!notice) return;
  message->SetText(TextOf(*notice));
  panel->SetActive(true);
  showing_ = true;
  shownFor_ = 0;
}

}  // namespace game
