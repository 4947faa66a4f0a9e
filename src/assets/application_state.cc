#include "assets/application_state.h"

namespace game {

void ResetApplicationState() {
  // Each static that outlives a scene load is reset here as its component lands.
}

}  // namespace game
