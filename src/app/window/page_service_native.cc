/*
 * Gives builds without a page a ServePage that does nothing, so RunWindowed can call it
 * unconditionally.
 */
#include "app/window/page_service.h"

namespace app {

void ServePage(WindowLoop&, engine::Runtime&) {}

}  // namespace app
