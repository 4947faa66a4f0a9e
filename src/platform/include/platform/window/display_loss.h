// The desktop's display going away (the X server ending, a remote session dropped) ends the program
// inside Xlib, which calls exit() from within whatever call noticed. The ending set here runs first,
// so the session ends as a quit would: progress committed, a recording written.
#pragma once

#include <functional>

namespace engine {

class DisplayLoss {
 public:
  // Watches the X11 connection SDL opened for the window; where SDL draws through anything else (a
  // phone, the web, Wayland) there is nothing to watch. An empty ending stops watching. Call once the
  // window is open.
  static void OnLoss(std::function<void()> ending);
};

}  // namespace engine
