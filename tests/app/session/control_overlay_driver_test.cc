/*
 * A small copy of the race's controls is built in a headless scene, and commands are applied to it
 * directly, without a keyboard or pad. The driver turns them into what a finger would do to the
 * joystick, slider and buttons, and the buttons' callbacks write to a journal whose order the
 * tests compare. UpdateMode decides from the scene whether keys steer or move the focus, and the
 * later tests call it before applying focus commands. Widgets that are hidden, disabled or covered
 * must not react.
 */
#include "app/session/control_overlay_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/ui_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_joystick.h"
#include "support/headless_fixture.h"

namespace app {
namespace {

namespace ui = game::assets;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The race scene's control overlay, as far as the desktop controls reach it.
class ControlOverlayDriverTest : public testing_support::HeadlessTest {
 protected:
  ControlOverlayDriverTest() {
    // The canvas comes first because the Button helper looks it up by name.
    engine::Transform& root = ui::MakeCanvas("ControlCanvas", 0).transform();
    joystick = &ui::MakeJoystick("moveJoystick", root, {{0, 1}, {70, -60}, {380, 380}, {0, 1}});
    // The slider runs from 0 to 10 and starts at 2; the expected throttle values below rest on
    // these numbers.
    throttle = &ui::MakeSlider("throttleSlider", root, {{1, 1}, {-70, -60}, {150, 460}, {1, 1}}, 0, 10, 2,
                               ui::colors::kAccent, true);
    nitro = &Button("NosDown", {{1, 1}, {-260, -60}, {230, 230}, {1, 1}});
    // The helper has just given this button a click entry, which would otherwise be able to turn
    // up in the journal between or after the two below.
    nitro->onClick = nullptr;  // the race's nitro acts on press and release only
    nitro->onPress = [this] { journal.push_back("nitro.press"); };
    nitro->onRelease = [this] { journal.push_back("nitro.release"); };
    camera = &Button("ChangeCamera", {{1, 0}, {-30, 134}, {190, 80}, {1, 0}});
    Button("PauseMenu", {{1, 0}, {-30, 24}, {190, 90}, {1, 0}});
  }

  // The name is captured by value, since the click runs long after the argument is gone.
  engine::Button& Button(const std::string& name, const ui::Place& place) {
    engine::Transform& root = scene().Find("ControlCanvas")->transform();
    return ui::MakeButton(name, root, place, "", [this, name] { journal.push_back(name + ".click"); });
  }

  void Apply(const ControlCommands& commands) { driver.Apply(commands, runtime()); }

  ControlOverlayDriver driver;
  // These point at widgets in the scene and the fixture does not delete them. Tests hide widgets
  // instead of destroying them, so the pointers can still be read afterwards.
  engine::VirtualJoystick* joystick;
  engine::Slider* throttle;
  engine::Button* nitro;
  engine::Button* camera;
  std::vector<std::string> journal;
};

TEST_F(ControlOverlayDriverTest, SteersTheJoystickAndMovesTheThrottleByShareOfItsRange) {
  // Up and down push the joystick only part of the way; sideways fully.
  const glm::vec2 steered(-1, 0.5f * ControlOverlayDriver::kVerticalShare);
  // A quarter of the range of 10 is 2.5, which takes the throttle from 2 to 4.5.
  Apply({.joystick = glm::vec2(-1, 0.5f), .throttleChange = 0.25f});
  EXPECT_EQ(joystick->direction(), steered);
  EXPECT_FLOAT_EQ(throttle->value(), 4.5f);

  // A whole range downwards from 4.5 would end at -5.5, so the value stops at the slider's lower
  // end. The joystick field is unset, and the joystick keeps its direction.
  Apply({.throttleChange = -1});
  EXPECT_FLOAT_EQ(throttle->value(), 0);

  // Disabled widgets keep what they had: the next command would otherwise lift the throttle to 5
  // and turn the joystick.
  throttle->SetInteractable(false);
  joystick->SetInteractable(false);
  Apply({.joystick = glm::vec2(1, 1), .throttleChange = 0.5f});
  EXPECT_FLOAT_EQ(throttle->value(), 0);
  EXPECT_EQ(joystick->direction(), steered);
}

TEST_F(ControlOverlayDriverTest, NitroIsHeldLikeAFingerAndReleasedExactlyOnce) {
  Apply({.nitroDown = true});
  EXPECT_TRUE(nitro->pressed());
  Apply({.nitroUp = true});
  EXPECT_FALSE(nitro->held());
  EXPECT_THAT(journal, ElementsAre("nitro.press", "nitro.release"));

  // The button goes while held: it is released then, and the key's release adds nothing.
  journal.clear();
  Apply({.nitroDown = true});
  // Hiding the button takes the press away from the driver, which must not send a second release
  // when nitroUp arrives.
  nitro->gameObject().SetActive(false);
  Apply({.nitroUp = true});
  EXPECT_THAT(journal, ElementsAre("nitro.press", "nitro.release"));
}

TEST_F(ControlOverlayDriverTest, TapsClickTheirButtonsButNeverWhatCoversThem) {
  Apply({.cameraTap = true, .pauseTap = true});
  EXPECT_THAT(journal, ElementsAre("ChangeCamera.click", "PauseMenu.click"));

  journal.clear();
  engine::Transform& root = scene().Find("ControlCanvas")->transform();
  // The cover has the same place as the camera button and is made later, so it lies on top. The
  // tap is dropped altogether: neither button clicks.
  ui::MakeButton("Cover", root, {{1, 0}, {-30, 134}, {190, 80}, {1, 0}}, "",
                 [this] { journal.push_back("cover"); });
  Apply({.cameraTap = true});
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_FALSE(camera->held());
}

TEST_F(ControlOverlayDriverTest, MissingWidgetsMakeCommandsDoNothing) {
  for (const char* name : {"moveJoystick", "throttleSlider", "NosDown", "ChangeCamera", "PauseMenu"})
    scene().Find(name)->SetActive(false);
  Apply({.joystick = glm::vec2(1, 0),
         .throttleChange = 1,
         .nitroDown = true,
         .cameraTap = true,
         .pauseTap = true});
  // The earlier press found no button, so there is nothing to let go and the journal stays empty.
  Apply({.nitroUp = true});
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(joystick->direction(), glm::vec2(0, 0));
  EXPECT_FLOAT_EQ(throttle->value(), 2);
}

// A pause overlay as the race has one: above the controls, its backdrop blocking every finger.
engine::GameObject& AddPauseOverlay(std::vector<std::string>& journal) {
  // Order 20 puts this canvas above the controls at 0. Its name differs from the "PauseMenu"
  // button's only in its first letter. The clicks hold a reference to the journal, which must
  // therefore outlive the overlay.
  engine::Canvas& canvas = ui::MakeCanvas("pauseMenu", 20);
  engine::Transform& root = canvas.transform();
  ui::MakeImage("Shade", root, ui::FillParent(), ui::colors::kShade).raycastBlocker = true;
  // Resume at -80 lies above Restart at 70, so one step down leads from the first to the second.
  for (const auto& [caption, y] : {std::pair{"Resume", -80.0f}, {"Restart", 70.0f}}) {
    const std::string name = caption;  // a copy the click can keep
    ui::MakeButton(name, root, {{0.5f, 0.5f}, {0, y}, {520, 120}}, name,
                   [&journal, name] { journal.push_back(name + ".click"); });
  }
  return canvas.gameObject();
}

TEST_F(ControlOverlayDriverTest, KeysSteerWhileTheJoystickCanBeWorkedAndAnOverlayOverItTakesFocusAtOnce) {
  engine::FocusNavigator& focus = runtime().ui().focus();
  EXPECT_EQ(driver.UpdateMode(runtime()), ControlMode::Steer);
  EXPECT_FALSE(focus.shown());

  engine::GameObject& pause = AddPauseOverlay(journal);
  // The joystick is still active, but the shade now blocks it. That alone changes the mode, and
  // the focus appears in the same call, before any key.
  EXPECT_EQ(driver.UpdateMode(runtime()), ControlMode::Navigate);
  ASSERT_TRUE(focus.shown());
  EXPECT_EQ(focus.focused()->gameObject().name(), "Resume");
  // Confirming works in two halves: the press only holds the button, and the click comes with the
  // lift.
  Apply({.confirmDown = true});
  EXPECT_TRUE(focus.focused()->pressed());
  Apply({.confirmUp = true});
  EXPECT_THAT(journal, ElementsAre("Resume.click"));

  journal.clear();
  Apply({.focusMove = engine::FocusNavigator::Direction::Down});
  Apply({.confirmDown = true});
  Apply({.confirmUp = true});
  EXPECT_THAT(journal, ElementsAre("Restart.click"));

  // Hiding the overlay is enough to give the keys back to the joystick and take the focus off the
  // screen.
  pause.SetActive(false);
  EXPECT_EQ(driver.UpdateMode(runtime()), ControlMode::Steer);
  EXPECT_FALSE(focus.shown());
}

TEST_F(ControlOverlayDriverTest, WithTheJoystickGoneKeysNavigateButFocusWaitsForTheFirstKey) {
  joystick->gameObject().SetActive(false);
  EXPECT_EQ(driver.UpdateMode(runtime()), ControlMode::Navigate);
  EXPECT_FALSE(runtime().ui().focus().shown());
  // With no focus on screen yet, the first confirm only brings it up. Nothing is clicked, so a
  // player cannot set off a button that was not marked.
  Apply({.confirmDown = true});
  Apply({.confirmUp = true});
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_TRUE(runtime().ui().focus().shown());

  // A joystick no finger could work steers nothing either.
  joystick->gameObject().SetActive(true);
  joystick->SetInteractable(false);
  EXPECT_EQ(driver.UpdateMode(runtime()), ControlMode::Navigate);
}

TEST_F(ControlOverlayDriverTest, PadBackHoldsTheBackKeyForTheNextFrame) {
  Apply({.backKey = true});
  // The command takes effect in the input of the frame that follows, so a step has to come between
  // applying it and looking at the key.
  Step();
  EXPECT_TRUE(runtime().input().IsKeyHeld(engine::Key::Escape));
  Apply({.backKey = false});
  Step();
  EXPECT_FALSE(runtime().input().IsKeyHeld(engine::Key::Escape));
  EXPECT_TRUE(runtime().input().WasKeyReleased(engine::Key::Escape));
}

}  // namespace
}  // namespace app
