// The menu scene's screens and overlays on one canvas: the main screen with its fold-out extra
// buttons, the garage screen's frame, the mode screen with the career mission panel, the settings
// panel, the other-games screen and the quit dialog, each wired to the component that runs it.
#pragma once

namespace engine {
class Transform;
}

namespace game {
class MenuController;
}

namespace game::assets {

// Builds every screen under the controller's canvas and sets the controller's references. Returns
// the garage screen's content area, which the garage fills.
engine::Transform& BuildMenuScreens(MenuController& menu);

}  // namespace game::assets
