// The sound object both scenes carry, so whichever scene loads first has one.
#pragma once

namespace game::assets {

void BuildSoundObject();

}  // namespace game::assets
