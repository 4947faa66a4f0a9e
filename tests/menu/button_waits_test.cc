// Every wait of the menu's buttons from both sides: nothing happens a frame before it runs out, and
// the button's action has happened a frame after. A wait cut short or dropped shows here.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menu/car_menu.h"
#include "menu/mod_ekran.h"
#include "platform/ads/scripted_ad_network.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"
#include "services/reklam_script.h"
#include "services/settings_keys.h"
#include "support/menu_fixture.h"

namespace game {
namespace {

class ButtonWaitTest : public testing_support::MenuTest {
 public:
  // For the table's presses and checks.
  using MenuTest::menu;
  using MenuTest::runtime;
  using MenuTest::scene;
  using MenuTest::Shown;
  using MenuTest::Step;
  using MenuTest::Tap;
  ModEkran& modeScreen() { return *scene().FindPath("MenuCanvas/modEkran")->GetComponent<ModEkran>(); }
  engine::ScriptedAdNetwork& ads() { return dynamic_cast<engine::ScriptedAdNetwork&>(runtime().ads()); }
  std::string MoneyShown() {
    return scene().FindPath("MenuCanvas/arabaEkran/Money/moneyText")->GetComponent<engine::Label>()->text();
  }
};

struct WaitCase {
  const char* name;
  float seconds;
  bool fromRun;                                      // the menu opens on the garage
  std::function<void(ButtonWaitTest&)> press;        // from the screen it opens on
  std::function<bool(ButtonWaitTest&)> hasHappened;  // what the button does once its wait is over
};
void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << c.name;
}

class ButtonWaitCaseTest : public ButtonWaitTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(ButtonWaitCaseTest, ActsOnlyOnceItsWaitIsOver) {
  const WaitCase& c = GetParam();
  EnterMenu(c.fromRun);
  TakeUrls();
  c.press(*this);
  const int frames = static_cast<int>(c.seconds * 60 + 0.5f);
  Step(frames - 1);
  EXPECT_FALSE(c.hasHappened(*this)) << "a frame before " << c.seconds << " s";
  Step(2);
  EXPECT_TRUE(c.hasHappened(*this)) << "a frame after " << c.seconds << " s";
}

const WaitCase kWaits[] = {
    {"BackFromTheGarage", 0.2f, true, [](ButtonWaitTest& t) { t.Tap("MenuCanvas/arabaEkran/Back2"); },
     [](ButtonWaitTest& t) { return t.Shown("MenuCanvas/anaEkran"); }},
    {"BackFromTheModeScreen", 0.2f, true,
     [](ButtonWaitTest& t) {
       t.menu().Play2();
       t.Tap("MenuCanvas/modEkran/Back3");
     },
     [](ButtonWaitTest& t) { return t.Shown("MenuCanvas/arabaEkran"); }},
    {"Settings", 0.2f, false, [](ButtonWaitTest& t) { t.menu().Settings(); },
     [](ButtonWaitTest& t) { return t.Shown("MenuCanvas/settingsEkran"); }},
    {"OtherGames", 0.2f, false, [](ButtonWaitTest& t) { t.menu().OtherGames(); },
     [](ButtonWaitTest& t) { return t.Shown("MenuCanvas/otherGamesScreen"); }},
    {"GaragePlay", 0.2f, true, [](ButtonWaitTest&) { CarMenu::Instance->Play2Btn(); },
     [](ButtonWaitTest& t) { return t.Shown("MenuCanvas/modEkran"); }},
    {"CareerMissionPanel", 0.2f, true,
     [](ButtonWaitTest& t) {
       t.menu().Play2();
       t.modeScreen().CareerBtn();
     },
     [](ButtonWaitTest& t) { return t.Shown("MenuCanvas/modEkran/gorevCanvas"); }},
    {"CloseTheMissionPanel", 0.2f, true,
     [](ButtonWaitTest& t) {
       t.menu().Play2();
       t.Step();  // the screen's start closes the panel
       t.modeScreen().gorevCanvas->SetActive(true);
       t.modeScreen().CloseBtn();
     },
     [](ButtonWaitTest& t) { return !t.Shown("MenuCanvas/modEkran/gorevCanvas"); }},
    {"StartARun", 0.2f, true,
     [](ButtonWaitTest& t) {
       t.menu().Play2();
       t.modeScreen().OneWayBtn();
     },
     [](ButtonWaitTest& t) { return t.scene().activeSceneName() == "Game"; }},
    {"FreeMoneyAdvert", 0.25f, true,
     [](ButtonWaitTest& t) {
       t.ads().FillNext(engine::AdFormat::Rewarded);
       t.Step();
       CarMenu::Instance->ReklamIzle();
     },
     [](ButtonWaitTest& t) { return t.runtime().ads().showing() == engine::AdFormat::Rewarded; }},
    {"FreeMoneyShownASecondAfterItArrives", 1, true, [](ButtonWaitTest&) { CarMenu::Instance->ReklamOdul(); },
     [](ButtonWaitTest& t) { return t.MoneyShown() == std::to_string(CarMenu::kFreeMoney); }},
};

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonWaitCaseTest, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

// While a start press waits, another starts its own run: it is counted for the rate prompt, and the
// mode it writes is the one the race loads with.
TEST_F(ButtonWaitTest, ASecondStartPressDuringTheWaitStartsItsOwnRun) {
  EnterMenu(true);
  menu().Play2();
  modeScreen().OneWayBtn();
  Step(5);
  modeScreen().TwoWayBtn();
  Step(7);
  EXPECT_EQ(Read(kMod), 2);
  EXPECT_EQ(Read(kRate), 2);
  Step(6);
  EXPECT_EQ(scene().activeSceneName(), "Game");
  EXPECT_EQ(Read(kMod), 2);
}

}  // namespace
}  // namespace game
