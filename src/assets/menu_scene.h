// The menu scene "MainMenu": the backdrop road scrolling under the aircraft on its turntable, the
// camera on them, and the screens. Built afresh on every entry, from the application's start or back
// from a run.
#pragma once

namespace game::assets {

void BuildMenuScene();

}  // namespace game::assets
