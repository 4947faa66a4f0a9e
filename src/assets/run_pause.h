// What the game does when the player's attention goes elsewhere (the window loses the focus or is
// minimised, a phone sends the game to the background): a run in progress pauses there, as a press of
// its pause button would, so the player comes back to the pause overlay rather than to a crash.
#pragma once

namespace game {

// Pauses the race if one is in progress; anywhere else (the menu, a run already paused or already
// over) it does nothing.
void PauseRunInProgress();
// Whether a race is on and stands still under its pause flag.
bool RunPaused();

}  // namespace game
