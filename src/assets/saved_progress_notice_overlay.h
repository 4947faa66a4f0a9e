// The saved-progress notice on a canvas of its own, drawn above every other screen. Each scene builder
// calls this once.
#pragma once

namespace game::assets {

void BuildSavedProgressNotice();

}  // namespace game::assets
