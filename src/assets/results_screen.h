// The results screen the HUD clones when a run is over, and its loading screen.
#pragma once

#include "platform/core/object_template.h"

namespace game::assets {

engine::ObjectTemplate ResultsScreenTemplate();

}  // namespace game::assets
