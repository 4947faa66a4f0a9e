/*
 * Fly changes none of the commands it is handed.
 */
#include "app/autopilot.h"

namespace app {

void Autopilot::Fly(engine::Runtime&, float, ControlCommands&) {}

}  // namespace app
