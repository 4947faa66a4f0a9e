/*
 * Checks how UiSystem picks the widget under a finger, keeps that finger tied to it until release,
 * and lists what is to be drawn and what keys can reach. Most tests build widgets through the
 * fixture, tap at points chosen to fall in one or several rectangles, and read the order of
 * callbacks from the journal. Stacking follows canvas sort order first and then tree order, and
 * the same order shows in the draw list. The last groups cover a UiSystem that outlives a scene
 * and widgets that live with no UiSystem at all.
 */
#include "platform/ui/ui_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_joystick.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The two rectangles share x from 300 to 500 and y from 150 to 300, and kOverlap lies inside that.
// The point (150, 150) used by several tests lies in kBelowRect alone. Moving either rectangle
// means checking both points again.
constexpr Rect kBelowRect{100, 100, 400, 200};
constexpr Rect kAboveRect{300, 150, 400, 200};
constexpr glm::vec2 kOverlap{400, 200};

using UiRoutingTest = UiFixture;

TEST_F(UiRoutingTest, LaterSiblingIsOnTopAndEarlierOneStillTakesItsOwnArea) {
  AddButton("below", kBelowRect);
  AddButton("above", kAboveRect);

  Tap(kOverlap);
  Tap({150, 150});
  EXPECT_THAT(journal, ElementsAre("above.press", "above.release", "above.click", "below.press",
                                   "below.release", "below.click"));
}

TEST_F(UiRoutingTest, ChildDrawsOverItsParentAndAnUncoveredParentStillTakesThePointer) {
  GameObject& panel = AddButton("panel", kBelowRect).gameObject();
  // Placed relative to the panel, so on the screen it spans 100 to 200 both ways: (150, 150) hits
  // it and (450, 250) hits only the panel.
  AddButton("child", {0, 0, 100, 100}, &panel);

  Tap({150, 150});
  Tap({450, 250});
  EXPECT_THAT(journal, ElementsAre("child.press", "child.release", "child.click", "panel.press",
                                   "panel.release", "panel.click"));
}

struct SortCase {
  int firstOrder;
  int secondOrder;
  const char* winner;
};

class UiCanvasOrderTest : public UiFixture, public ::testing::WithParamInterface<SortCase> {};

// The canvases are made in a fixed order and only their sort orders vary, so with 0 and 0 the
// later one wins, while with 1 and 0 the earlier one does despite its age.
TEST_P(UiCanvasOrderTest, HigherSortOrderWinsAndEqualOrdersStackInCreationOrder) {
  GameObject& first = AddCanvas("first", GetParam().firstOrder);
  GameObject& second = AddCanvas("second", GetParam().secondOrder);
  AddButton("first", kBelowRect, &first);
  AddButton("second", kAboveRect, &second);

  Tap(kOverlap);
  EXPECT_THAT(journal, ElementsAre(std::string(GetParam().winner) + ".press",
                                   std::string(GetParam().winner) + ".release",
                                   std::string(GetParam().winner) + ".click"));
}

INSTANTIATE_TEST_SUITE_P(SortOrders, UiCanvasOrderTest,
                         ::testing::Values(SortCase{0, 0, "second"}, SortCase{1, 0, "first"},
                                           SortCase{-1, 0, "second"}, SortCase{5, 3, "first"}));

struct LeaveCase {
  const char* name;
  // Gets both the button and the canvas object above it, since some ways of leaving act on the
  // parent and not on the button itself.
  std::function<void(Button& above, GameObject& abovesParent)> leave;
};

class UiHiddenTopTest : public UiFixture, public ::testing::WithParamInterface<LeaveCase> {};

// The overlay's sort order of 1 puts its button on top, so the tap can reach the lower button only
// if the top one has really left the hit test.
TEST_P(UiHiddenTopTest, PointerReachesTheWidgetBelow) {
  AddButton("below", kBelowRect);
  GameObject& overlay = AddCanvas("overlay", 1);
  Button& above = AddButton("above", kAboveRect, &overlay);
  GetParam().leave(above, overlay);

  Tap(kOverlap);
  EXPECT_THAT(journal, ElementsAre("below.press", "below.release", "below.click"));
}

INSTANTIATE_TEST_SUITE_P(
    WaysToLeave, UiHiddenTopTest,
    ::testing::Values(
        LeaveCase{"ObjectInactive", [](Button& b, GameObject&) { b.gameObject().SetActive(false); }},
        LeaveCase{"ParentInactive", [](Button&, GameObject& p) { p.SetActive(false); }},
        LeaveCase{"ComponentDisabled", [](Button& b, GameObject&) { b.SetEnabled(false); }},
        LeaveCase{"CanvasDisabled",
                  [](Button&, GameObject& p) { p.GetComponent<Canvas>()->SetEnabled(false); }},
        LeaveCase{"Destroyed",
                  [](Button& b, GameObject&) { b.gameObject().scene().Destroy(b.gameObject()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Being non-interactable differs from being disabled: the button still takes up its place, so the
// finger goes to nobody and does not fall through to the one below.
TEST_F(UiRoutingTest, NonInteractableButtonFiresNothingAndCoversWhatIsBeneath) {
  AddButton("below", kBelowRect);
  Button& above = AddButton("above", kAboveRect);
  above.SetInteractable(false);

  EXPECT_EQ(ui.PointerDown(0, kOverlap), nullptr);
  ui.PointerUp(0, kOverlap);
  EXPECT_FALSE(above.held());
  EXPECT_THAT(journal, IsEmpty());

  above.SetInteractable(true);
  Tap(kOverlap);
  EXPECT_THAT(journal, ElementsAre("above.press", "above.release", "above.click"));
}

TEST_F(UiRoutingTest, LabelsAndImagesLetThePointerThroughUnlessTheImageBlocks) {
  AddButton("below", kBelowRect);
  AddWidget<Label>("caption", kAboveRect).SetText("Play");
  Image& backdrop = AddWidget<Image>("backdrop", kAboveRect);

  // The label and the image were both added after the button and lie over it, so this tap has to
  // pass through two widgets.
  Tap(kOverlap);
  EXPECT_THAT(journal, ElementsAre("below.press", "below.release", "below.click"));

  journal.clear();
  backdrop.raycastBlocker = true;
  Tap(kOverlap);
  EXPECT_THAT(journal, IsEmpty());
  // The hit test names the blocking image although a press on it fires nothing, so a hit does not
  // mean something was pressed.
  EXPECT_EQ(ui.HitTest(kOverlap), &backdrop);
}

TEST_F(UiRoutingTest, ButtonWinsOverABlockingImageOnItsOwnObject) {
  Button& button = AddButton("button", kBelowRect);
  // The image is added after the button on the same object, so being added later does not decide
  // between them.
  button.gameObject().AddComponent<Image>().raycastBlocker = true;

  Tap({150, 150});
  EXPECT_THAT(journal, ElementsAre("button.press", "button.release", "button.click"));
}

// Three pointer ids are held at once, and each must move or release only its own control. The
// throttle runs up from y = 1000, so y = 700 is 300 / 400 = 0.75. The stick's finger goes 150
// pixels up, which is negative y on the screen but comes out as (0, 1).
TEST_F(UiRoutingTest, JoystickThrottleAndNitroAreHeldByThreeFingersAtOnce) {
  auto& stick = AddWidget<VirtualJoystick>("stick", {100, 700, 300, 300});
  auto& throttle = AddWidget<Slider>("throttle", {1700, 600, 100, 400});
  throttle.direction = FillDirection::BottomToTop;
  Button& nitro = AddButton("nitro", {1400, 800, 200, 200});
  const glm::vec2 stickCenter{250, 850};

  EXPECT_EQ(ui.PointerDown(1, stickCenter + glm::vec2(75, 0)), &stick);
  EXPECT_EQ(ui.PointerDown(2, {1500, 900}), &nitro);
  EXPECT_EQ(ui.PointerDown(3, {1750, 900}), &throttle);
  ui.PointerMove(3, {1750, 700});
  ui.PointerMove(1, stickCenter + glm::vec2(0, -150));
  EXPECT_EQ(stick.direction(), glm::vec2(0, 1));
  EXPECT_FLOAT_EQ(throttle.value(), 0.75f);

  ui.PointerUp(2, {1500, 900});
  EXPECT_THAT(journal, ElementsAre("nitro.press", "nitro.release", "nitro.click"));
  // Lifting the nitro finger must not disturb the other two.
  EXPECT_EQ(stick.direction(), glm::vec2(0, 1)) << "the steering finger is still down";
  EXPECT_FLOAT_EQ(throttle.value(), 0.75f);

  ui.PointerUp(1, stickCenter);
  EXPECT_EQ(stick.direction(), glm::vec2(0, 0));
  EXPECT_TRUE(throttle.held());
}

// A control belongs to the first finger that pressed it. The second gets null, and its release
// neither releases nor clicks the button, which stays pressed until finger 1 lifts.
TEST_F(UiRoutingTest, SecondFingerOnAHeldControlIsSwallowed) {
  AddButton("nitro", kBelowRect);
  ui.PointerDown(1, {150, 150});
  EXPECT_EQ(ui.PointerDown(2, {200, 150}), nullptr);
  ui.PointerUp(2, {200, 150});
  EXPECT_THAT(journal, ElementsAre("nitro.press"));
  ui.PointerUp(1, {150, 150});
  EXPECT_THAT(journal, ElementsAre("nitro.press", "nitro.release", "nitro.click"));
}

// The second down comes without an up in between. The first button is released but not clicked, so
// its user is not left holding it, and the new press then goes ahead as usual.
TEST_F(UiRoutingTest, PointerThatGoesDownTwiceCancelsItsFirstPressAndLogsIt) {
  AddButton("first", kBelowRect);
  AddButton("second", {1000, 100, 200, 200});
  Log::ClearCaptured();

  ui.PointerDown(7, {150, 150});
  ui.PointerDown(7, {1100, 200});
  ui.PointerUp(7, {1100, 200});
  EXPECT_THAT(journal,
              ElementsAre("first.press", "first.release", "second.press", "second.release", "second.click"));
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
}

// Only a down on a control ties a finger to it: pointer 1 lands on empty screen and slides onto
// the button, and pointer 9 was never down, so neither can press or click.
TEST_F(UiRoutingTest, MovesAndReleasesOfUncapturedPointersAreIgnored) {
  AddButton("button", kBelowRect);
  ui.PointerDown(1, {1000, 1000});
  ui.PointerMove(1, {150, 150});
  ui.PointerUp(1, {150, 150});
  ui.PointerUp(9, {150, 150});
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(UiRoutingTest, CenterOfIsWhereATapReachesTheWidget) {
  Button& button = AddButton("button", {100, 200, 300, 100});
  // The centre is (100 + 300 / 2, 200 + 100 / 2). The car below was given no rectangle, so it has
  // no centre to tap and the answer is empty.
  EXPECT_EQ(UiSystem::CenterOf(button.gameObject()), glm::vec2(250, 250));
  EXPECT_EQ(UiSystem::CenterOf(scene.CreateObject("car")), std::nullopt);
}

TEST_F(UiRoutingTest, BadScreenSizeIsLoggedAndTheLayoutKeepsThePreviousOne) {
  Log::ClearCaptured();
  ui.SetScreenSize(1280, 720);
  // Refused as a whole: the earlier 1280 by 720 stays in force, and one error is logged.
  ui.SetScreenSize(0, 0);
  EXPECT_EQ(ui.screenSize(), glm::vec2(1280, 720));
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
}

// For tests that manage their own scenes without the fixture. The RectTransform is left at its
// defaults, and the teardown test relies on these putting the button under (960, 540). The scene
// owns the button, so the reference dies with it.
Button& AddCentredButton(Scene& scene) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& play = scene.CreateObject("Play", &canvas.transform());
  play.AddComponent<RectTransform>();
  return play.AddComponent<Button>();
}

// The widget list is kept between questions; each of these changes between two taps must reach the
// second, whichever way the tree changed.
struct ChangeCase {
  const char* what;
  std::function<void(UiFixture&, Button& below, Button& above)> change;
  // The button whose press must come first in the journal of the second tap.
  const char* second;
};

class UiKeptListTest : public UiFixture, public ::testing::WithParamInterface<ChangeCase> {};

// The first tap is more than a check: it makes the widget list get built, so a change that failed
// to renew the list would send the second tap to the old top button.
TEST_P(UiKeptListTest, EveryChangeBetweenTwoQuestionsIsSeenByTheNext) {
  Button& below = AddButton("below", kBelowRect);
  Button& above = AddButton("above", kAboveRect);
  Tap(kOverlap);
  ASSERT_THAT(journal, ElementsAre("above.press", "above.release", "above.click"));
  journal.clear();
  GetParam().change(*this, below, above);
  Tap(kOverlap);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), std::string(GetParam().second) + ".press");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UiKeptListTest,
    ::testing::Values(
        ChangeCase{"TopDeactivated", [](auto&, auto&, Button& above) { above.gameObject().SetActive(false); },
                   "below"},
        ChangeCase{"TopDisabled", [](auto&, auto&, Button& above) { above.SetEnabled(false); }, "below"},
        ChangeCase{"TopDestroyed",
                   [](UiFixture& t, auto&, Button& above) {
                     t.scene.Destroy(above.gameObject());
                     // A frame passes between the destroy and the tap here, unlike in the
                     // Destroyed case of UiHiddenTopTest, which taps straight away.
                     t.scene.Frame(0.01f);
                   },
                   "below"},
        ChangeCase{"TopMovedAway",
                   [](auto&, auto&, Button& above) {
                     // Only the position is assigned, with no change to the tree. The button now
                     // spans x from 1500 to 1900, clear of kOverlap.
                     above.gameObject().GetComponent<RectTransform>()->anchoredPosition = {1500, 800};
                   },
                   "below"},
        ChangeCase{"BottomReparentedOntoACanvasOnTop",
                   [](UiFixture& t, Button& below, auto&) {
                     // The new canvas sorts at 5 against the fixture canvas's 0, so the lower
                     // button comes out on top with its rectangle still over kOverlap.
                     below.transform().SetParent(&t.AddCanvas("Top", 5).transform(), false);
                   },
                   "below"},
        ChangeCase{"BottomsCanvasRaised",
                   [](UiFixture& t, Button& below, auto&) {
                     // Takes two steps, as it is a change of sort order on an existing canvas that
                     // must be noticed. The journal is cleared after the extra tap, or its press
                     // would be the first entry the test reads.
                     GameObject& lower = t.AddCanvas("Lower", -1);
                     below.transform().SetParent(&lower.transform(), false);
                     t.Tap(kOverlap);  // the list is built with the lower canvas beneath
                     t.journal.clear();
                     lower.GetComponent<Canvas>()->sortOrder = 9;
                   },
                   "below"},
        ChangeCase{"ANewButtonOnTop", [](UiFixture& t, auto&, auto&) { t.AddButton("new", kAboveRect); },
                   "new"}),
    [](const auto& info) { return std::string(info.param.what); });

// Keys reach a control exactly when a finger at its centre would: the focus's list agrees with
// CanPress for controls covered in part, in whole, by a blocking image, off the screen and placed at
// no number at all.
TEST_F(UiRoutingTest, KeysReachTheControlsAFingerCouldPress) {
  Button& open = AddButton("open", {100, 100, 200, 100});
  Button& covered = AddButton("covered", {400, 100, 200, 100});
  // Its centre is x = 800. One covering button ends at 750 and the other starts at 810, so the
  // centre is free and the control counts as reachable though part of it is hidden.
  Button& halfCovered = AddButton("halfCovered", {700, 100, 200, 100});
  Button& blocked = AddButton("blocked", {1000, 100, 200, 100});
  // The centre is x = 2000, past the 1920 pixel screen, although the left 20 pixels can be seen.
  Button& offScreen = AddButton("offScreen", {1900, 100, 200, 100});
  // A position that is not a number compares false with everything, so no finger can be inside it.
  Button& nowhere = AddButton("nowhere", {std::nanf(""), 100, 200, 100});
  Slider& slider = AddWidget<Slider>("slider", {100, 600, 400, 60});
  Button& disabled = AddButton("disabled", {700, 600, 200, 100});
  disabled.SetInteractable(false);
  AddButton("over covered", {350, 50, 400, 300});
  AddButton("over the right half of halfCovered", {810, 100, 200, 100});
  // Reaches x from 950 to 1350 and so hides the centre of blocked at 1100, while the button over
  // halfCovered keeps its own centre at 910.
  AddWidget<Image>("blocker", {950, 50, 400, 300}).raycastBlocker = true;
  AddWidget<Image>("see-through image", {50, 50, 400, 300});

  std::vector<const Control*> reachable;
  for (const UiSystem::Focusable& focusable : ui.FocusableControls()) reachable.push_back(focusable.control);
  // HitTest serves here to find the two covering buttons, whose references were not kept. The list
  // is in draw order, so they come last.
  EXPECT_THAT(reachable,
              ElementsAre(&open, &halfCovered, &slider, ui.HitTest({550, 200}), ui.HitTest({900, 150})))
      << "the covering buttons themselves are reachable too";
  // Asking for exactly one entry also catches a control listed twice, and the loop checks the
  // refused controls as well as the reachable ones.
  for (const Control* control : std::initializer_list<const Control*>{
           &open, &covered, &halfCovered, &blocked, &offScreen, &nowhere, &slider, &disabled})
    EXPECT_EQ(ui.CanPress(*control), std::count(reachable.begin(), reachable.end(), control) == 1)
        << control->gameObject().name();
}

// The finger goes down in one scene and never comes up before that scene is gone. The UiSystem is
// declared outside the block so that it lives on into the next scene with the same pointer id.
TEST(UiTeardownTest, PointerHeldWhileItsSceneIsTornDownIsForgotten) {
  UiSystem ui;
  const glm::vec2 center{960, 540};
  {
    Scene scene;
    AddCentredButton(scene);
    ASSERT_NE(ui.PointerDown(0, center), nullptr);
  }
  Scene next;
  int clicks = 0;
  AddCentredButton(next).onClick = [&] { ++clicks; };
  // Cleared so that the check below sees only the second press. Had the old press been kept, this
  // down would count as a second one for pointer 0 and log an error.
  Log::ClearCaptured();
  ui.PointerDown(0, center);
  ui.PointerUp(0, center);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Log::Captured().empty()) << "no stale press of the old scene's button";
}

// Widgets must not need a UiSystem to be created, changed, hidden, shown or destroyed, as when
// game logic runs without a screen. None exists here, so any step that took one for granted would
// fail.
TEST(UiWithoutScreenTest, GameLogicCanBuildHideAndSetWidgetsWithNoUiSystem) {
  Scene scene;
  GameObject& hud = scene.CreateObject("HUD");
  hud.AddComponent<Canvas>();
  Slider& health = scene.CreateObject("healthSlider", &hud.transform()).AddComponent<Slider>();
  health.SetRange(0, 3);
  health.SetValue(2);
  health.SetInteractable(false);
  hud.SetActive(false);
  hud.SetActive(true);
  // Destroying the canvas object takes the slider under it along, so after the frame the count is
  // 0.
  scene.Destroy(hud);
  scene.Frame(0.02f);
  EXPECT_EQ(scene.objectCount(), 0u);
}

using UiDrawListTest = UiFixture;

std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
  std::vector<std::string> names;
  for (const UiDrawItem& item : items) {
    // An item draws an image or a label. The image is looked at first, so an item without one must
    // have a label or the next line would read through null.
    const Widget* widget = item.image ? static_cast<const Widget*>(item.image) : item.label;
    names.push_back(widget->gameObject().name());
  }
  return names;
}

// The popup is made first yet drawn last, as its canvas sorts at 2. The inner canvas sorts at 1 on
// its own, so nested comes after play although it sits deeper in the panel, which precedes play.
// The inactive and the disabled image are left out.
TEST_F(UiDrawListTest, ImagesAndLabelsComeInDrawOrderWithTheirRects) {
  GameObject& popup = AddCanvas("popup", 2);
  AddWidget<Image>("dialog", {500, 300, 900, 500}, &popup);
  GameObject& panel = AddWidget<Image>("panel", {0, 0, 1920, 200}).gameObject();
  AddWidget<Label>("score", {20, 20, 300, 60}, &panel);
  AddWidget<Image>("hidden", {0, 0, 10, 10}, &panel).gameObject().SetActive(false);
  AddWidget<Image>("disabled", {0, 0, 10, 10}, &panel).SetEnabled(false);
  GameObject& inner = scene.CreateObject("inner", &panel.transform());
  inner.AddComponent<Canvas>().sortOrder = 1;
  AddWidget<Image>("nested", {0, 0, 10, 10}, &inner);
  Button& play = AddButton("play", {800, 900, 300, 100});
  play.gameObject().AddComponent<Image>();

  const std::vector<UiDrawItem>& items = ui.DrawList();
  EXPECT_THAT(Names(items), ElementsAre("panel", "score", "play", "nested", "dialog"));
  EXPECT_EQ(items[1].rect.min(), glm::vec2(20, 20));
  EXPECT_EQ(items[1].rect.size(), glm::vec2(300, 60));
  // An image on a button's object carries that button as its control; the panel's image has none
  // beside it.
  EXPECT_EQ(items[2].control, &play);
  EXPECT_EQ(items[0].control, nullptr);
}

TEST_F(UiDrawListTest, ItemsCarryTheCanvasScale) {
  ui.SetScreenSize(1280, 720);
  AddWidget<Label>("score", {0, 0, 300, 60});
  ASSERT_EQ(ui.DrawList().size(), 1u);
  // Sizes are in reference pixels for 1920 by 1080, so a 1280 by 720 screen scales by 1280 / 1920
  // = 2 / 3, the same on both axes.
  EXPECT_FLOAT_EQ(ui.DrawList()[0].scale, 2.0f / 3);
}

}  // namespace
}  // namespace engine::testing
