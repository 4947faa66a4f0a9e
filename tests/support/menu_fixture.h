// The real menu scene, headless: enters "MainMenu" as the application's first entry or as the way
// back from a run, and gives tests the controller, the links opened and the banner's requests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/menu_controller.h"
#include "support/headless_fixture.h"

namespace testing_support {

class MenuTest : public HeadlessTest {
 protected:
  using HeadlessTest::HeadlessTest;

  // Loads the menu and runs its first frame; `prepare` runs first, to write saved settings.
  void EnterMenu(bool fromRun = false, const std::function<void()>& prepare = {});

  // The menu entered from a run with the mode screen open and the rate prompt up over it: every
  // screen and overlay of the menu built, for tests that look at all of their labels.
  void OpenEveryScreen();

  game::MenuController& menu() { return *game::MenuController::Instance; }
  // Active in the hierarchy: on screen, if its canvas is.
  bool Shown(std::string_view path);
  // The links opened since the last call.
  std::vector<std::string> TakeUrls();
  // How often the banner was asked for and removed since the last call, by the log's lines.
  struct BannerCalls {
    int requested = 0;
    int destroyed = 0;
  };
  BannerCalls TakeBannerCalls();
};

}  // namespace testing_support
