/*
 * Watches the application's count of failed links and shows the notice for kSeconds whenever it
 * changes.
 */
#include "menu/link_notice.h"

#include <cassert>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/system/application.h"

namespace game {

void LinkNotice::OnStart() {
  assert(notice && "LinkNotice: give it the notice to show");
  // Failures before this screen came up were told where they happened.
  failedSeen_ = engine::Application::Get().failedLinks();
  notice->SetActive(false);
}

void LinkNotice::OnFrame() {
  const int failed = engine::Application::Get().failedLinks();
  if (failed != failedSeen_) {
    failedSeen_ = failed;
    // Another failure while the notice is up starts its time again.
    shownFor_ = 0;
    notice->SetActive(true);
  }
  // shownFor_ begins at kSeconds, so nothing is timed before the first failure.
  if (shownFor_ >= kSeconds) return;
  shownFor_ += engine::Time::deltaTime();
  if (shownFor_ >= kSeconds) notice->SetActive(false);
}

}  // namespace game
