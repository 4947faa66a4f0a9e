// The window's placement kept in saved progress, so that the next start opens the window where the
// player left it.
#pragma once

#include <optional>

#include "platform/window/window_placement.h"

namespace app {

// The placement the last start left; nothing when none was saved.
std::optional<engine::WindowPlacement> ReadSavedWindowPlacement();
// Saves the states, and the position and size while the window is an ordinary one, so that leaving
// fullscreen or a maximised window next time comes back to the window the player had.
void SaveWindowPlacement(const engine::WindowPlacement& placement);

}  // namespace app
