// The menu scene's screen flow. Its flag isOyundan outlives scene loads: a run that ends towards the
// menu sets it, so the menu opens on the garage instead of the main screen.
#pragma once

#include "platform/core/component.h"

namespace game {

class MenuController : public engine::Component {
 public:
  static inline bool isOyundan = false;
};

}  // namespace game
