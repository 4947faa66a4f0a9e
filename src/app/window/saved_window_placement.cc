/*
 * Maps a window placement to and from separate settings keys, where the presence of a width and
 * height marks a placement as saved.
 */
#include "app/window/saved_window_placement.h"

#include "services/settings_keys.h"

namespace app {

std::optional<engine::WindowPlacement> ReadSavedWindowPlacement() {
  // A window saved only while maximised or fullscreen has flags but no size yet, and reads back as
  // nothing.
  if (!game::Has(game::kWindowWidth) || !game::Has(game::kWindowHeight)) return std::nullopt;
  return engine::WindowPlacement{{game::Read(game::kWindowX), game::Read(game::kWindowY)},
                                 {game::Read(game::kWindowWidth), game::Read(game::kWindowHeight)},
                                 game::Read(game::kWindowMaximised) != 0,
                                 game::Read(game::kWindowFullscreen) != 0};
}

void SaveWindowPlacement(const engine::WindowPlacement& placement) {
  game::Write(game::kWindowMaximised, placement.maximised ? 1 : 0);
  game::Write(game::kWindowFullscreen, placement.fullscreen ? 1 : 0);
  // Leaves the last ordinary geometry stored: a 1280 by 720 window that is then maximised keeps
  // 1280 by 720 here.
  if (placement.maximised || placement.fullscreen) return;
  game::Write(game::kWindowX, placement.position.x);
  game::Write(game::kWindowY, placement.position.y);
  game::Write(game::kWindowWidth, placement.size.x);
  game::Write(game::kWindowHeight, placement.size.y);
}

}  // namespace app
