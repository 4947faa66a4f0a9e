// Each screen of the menu on a phone held sideways and on a 21:9 phone: every button a thumb could
// press now is big enough for one, and no two lie over each other.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"
#include "support/menu_fixture.h"
#include "support/touch_targets.h"

namespace game {
namespace {

// Declared ahead because MenuScreenCase's callback takes the fixture by reference, while the
// fixture in turn derives from WithParamInterface<MenuScreenCase>.
class MenuTouchTargetsTest;

// One screen to check: `fromRun` is handed to EnterMenu before `open` leads from there to the
// screen. Cases that leave it out enter the menu with false.
struct MenuScreenCase {
  const char* name;
  std::function<void(MenuTouchTargetsTest&, MenuController&)> open;
  bool fromRun = false;
};

struct PhoneCase {
  const char* name;
  int width, height;
};

// Width before height, as SetScreenSize takes them. 640 by 360 is exactly 16:9 and 1008 by 432
// exactly 21:9.
constexpr PhoneCase kPhones[] = {{"Phone19x9", 844, 390}, {"Phone16x9", 640, 360}, {"Phone21x9", 1008, 432}};

class MenuTouchTargetsTest : public testing_support::MenuTest,
                             public ::testing::WithParamInterface<MenuScreenCase> {
 public:
  using MenuTest::OpenEveryScreen;
  // Calls the click handler directly, so a button that is hard to hit still opens its screen here.
  // The half second lets the change it starts play out.
  void Press(const char* name) {
    scene().Find(name)->GetComponent<engine::Button>()->onClick();
    StepSeconds(0.5f);
  }
  void HoldBack() {
    runtime().input().SetKey(engine::Key::Escape, true);
    Step(3);
    runtime().input().SetKey(engine::Key::Escape, false);
  }
};

TEST_P(MenuTouchTargetsTest, EveryButtonIsThumbSizedAndApartFromTheOthers) {
  EnterMenu(GetParam().fromRun);
  GetParam().open(*this, menu());
  StepSeconds(0.5f);
  // The screen is opened once and then resized for each phone, so the layout has to follow a size
  // change while it is already showing.
  for (const PhoneCase& phone : kPhones) {
    runtime().ui().SetScreenSize(phone.width, phone.height);
    int checked = 0;
    // ADD_FAILURE does not end the test, so one run lists the faults of all three phones.
    for (const std::string& fault : testing_support::TouchTargetFaults(scene(), runtime().ui(), checked))
      ADD_FAILURE() << phone.name << ": " << fault;
    // Without this a screen that failed to open, or had no active button, would pass with no
    // faults found.
    EXPECT_GT(checked, 0) << phone.name << ": no button to press";
  }
}

using T = MenuTouchTargetsTest;
// The case name becomes the end of the test's name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Screens, MenuTouchTargetsTest,
    ::testing::Values(MenuScreenCase{"MainWithItsExtras", [](T&, MenuController& menu) { menu.EkstraBtn(); }},
                      MenuScreenCase{"Garage", [](T&, MenuController&) {}, true},
                      MenuScreenCase{"GarageOnAnAircraftForSale",
                                     [](T& t, MenuController&) { t.Press("NextCar"); }, true},
                      MenuScreenCase{"Modes", [](T&, MenuController& menu) { menu.Play2(); }, true},
                      MenuScreenCase{"Mission",
                                     [](T& t, MenuController& menu) {
                                       menu.Play2();
                                       t.Press("CareerBtn");
                                     },
                                     true},
                      MenuScreenCase{"Settings", [](T&, MenuController& menu) { menu.Settings(); }},
                      MenuScreenCase{"OtherGames", [](T&, MenuController& menu) { menu.OtherGames(); }},
                      MenuScreenCase{"RatePrompt", [](T& t, MenuController&) { t.OpenEveryScreen(); }},
                      MenuScreenCase{"Quit", [](T& t, MenuController&) { t.HoldBack(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
