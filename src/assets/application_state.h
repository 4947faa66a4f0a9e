// Statics of the game that outlive scene loads (menu flags, career targets, the chosen aircraft)
// start afresh only here: when the application starts, and between tests.
#pragma once

namespace game {

void ResetApplicationState();

}  // namespace game
