// The page around the game when it runs in a browser: the entries its scripts and tests call (a
// request line as the automation driver takes it, the moment the first menu frame was drawn) and the
// page's own events (the tab hidden, the back gesture). A desktop has no page, and serves nothing.
#pragma once

#include "app/window/window_loop.h"
#include "platform/runtime/runtime.h"

namespace app {

// Serves the page for as long as the loop and the runtime live.
void ServePage(WindowLoop& loop, engine::Runtime& runtime);

}  // namespace app
