// What the menu's screens do for the player beyond their rules: the control a dialog opens with,
// the volume's value beside its slider, and a line when a link cannot be opened.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menu/link_notice.h"
#include "platform/core/scene.h"
#include "platform/system/application.h"
#include "platform/system/recording_url_opener.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "support/menu_fixture.h"

namespace game {
namespace {

class MenuSkinTest : public testing_support::MenuTest {
 public:
  void HoldBack() {
    runtime().input().SetKey(engine::Key::Escape, true);
    Step(3);
    runtime().input().SetKey(engine::Key::Escape, false);
  }
  void OpenModes() { menu().Play2(); }
  void OpenMission() {
    OpenModes();
    Step();
    scene().Find("CareerBtn")->GetComponent<engine::Button>()->onClick();
    StepSeconds(0.3f);
  }

 protected:
  std::string Focused() {
    const engine::Control* control = runtime().ui().focus().focused();
    return control ? control->gameObject().name() : "none";
  }
};

struct DialogCase {
  const char* name;
  std::function<void(MenuSkinTest&)> open;
  const char* focused;
};

class DialogFocusTest : public MenuSkinTest, public ::testing::WithParamInterface<DialogCase> {};

// With the keys' focus on (a keyboard player) the garage and each dialog open on the safe answer or
// the next step, and one Enter makes it.
TEST_P(DialogFocusTest, OpensWithItsSensibleChoiceFocused) {
  EnterMenu(true);
  runtime().ui().focus().Show();
  GetParam().open(*this);
  Step();
  EXPECT_EQ(Focused(), GetParam().focused);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogFocusTest,
    ::testing::Values(DialogCase{"GarageAfterARun", [](MenuSkinTest&) {}, "Play2Btn"},
                      DialogCase{"Quit", [](MenuSkinTest& t) { t.HoldBack(); }, "NoQuit"},
                      DialogCase{"ModeScreen", [](MenuSkinTest& t) { t.OpenModes(); }, "CareerBtn"},
                      DialogCase{"Mission", [](MenuSkinTest& t) { t.OpenMission(); }, "GoBtn"}),
    [](const auto& info) { return std::string(info.param.name); });

// A mouse player who opened the quit dialog with the back key answers it with one Enter: no.
TEST_F(MenuSkinTest, OneEnterOnTheQuitDialogKeepsTheGameOpen) {
  EnterMenu();
  HoldBack();
  Step();
  ASSERT_TRUE(Shown("MenuCanvas/exitEkran"));
  runtime().ui().focus().Confirm();
  Step();
  EXPECT_FALSE(Shown("MenuCanvas/exitEkran"));
  EXPECT_FALSE(engine::Application::Get().quitRequested());
}

TEST_F(MenuSkinTest, TheVolumeSaysItsValueAsItIsDragged) {
  EnterMenu();
  menu().Settings();
  StepSeconds(0.3f);
  EXPECT_EQ(LabelText("MenuCanvas/settingsEkran/Panel/volumeText"), "100%");
  ASSERT_TRUE(menu().volumeSlider->SetValueAsDrag(0.25f));
  Step();
  EXPECT_EQ(LabelText("MenuCanvas/settingsEkran/Panel/volumeText"), "25%");
}

TEST_F(MenuSkinTest, ALinkThatCannotBeOpenedSaysSoOnScreenForAFewSeconds) {
  EnterMenu();
  auto& opener = dynamic_cast<engine::RecordingUrlOpener&>(runtime().application().urlOpener());
  menu().PrivacyPolicy();
  Step();
  EXPECT_FALSE(Shown("MenuCanvas/linkNotice")) << "a link handed to the browser says nothing";
  opener.failing = true;
  menu().PrivacyPolicy();
  Step();
  EXPECT_TRUE(Shown("MenuCanvas/linkNotice"));
  StepSeconds(LinkNotice::kSeconds);
  EXPECT_FALSE(Shown("MenuCanvas/linkNotice"));
}

}  // namespace
}  // namespace game
