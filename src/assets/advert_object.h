// The advertising object every scene that can be loaded first carries, so the game has one from its
// first frame; the copies later loads bring remove themselves, and the first one lives on.
#pragma once

namespace game::assets {

void BuildAdvertObject();

}  // namespace game::assets
