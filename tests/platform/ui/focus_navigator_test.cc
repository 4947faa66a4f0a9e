#include "platform/ui/focus_navigator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Direction = FocusNavigator::Direction;

// Two rows of two, and a wide button below them a little to the right:
//
//   A   B
//   C   D
//    EEEEE
class FocusNavigatorTest : public UiFixture {
 public:
  // Lays an image that blocks fingers over the rectangle, on a canvas above the buttons.
  void Cover(Rect rect) { AddWidget<Image>("Cover", rect, &AddCanvas("Above", 1)).raycastBlocker = true; }

 protected:
  FocusNavigatorTest() {
    for (const auto& [name, rect] : {std::pair{"A", Rect{100, 100, 200, 100}},
                                     {"B", Rect{500, 100, 200, 100}},
                                     {"C", Rect{100, 400, 200, 100}},
                                     {"D", Rect{500, 400, 200, 100}},
                                     {"E", Rect{150, 700, 600, 100}}})
      AddButton(name, rect);
  }

  std::string Focused() {
    const Control* control = focus.focused();
    return control ? control->gameObject().name() : "none";
  }

  void Moves(const std::vector<Direction>& moves) {
    for (Direction move : moves) focus.Move(move);
  }

  // A canvas above the rest, with a backdrop that blocks every finger.
  GameObject& AddModal() {
    GameObject& modal = AddCanvas("Modal", 1);
    AddWidget<Image>("Shade", {0, 0, 1920, 1080}, &modal).raycastBlocker = true;
    AddButton("Yes", {700, 500, 200, 100}, &modal);
    AddButton("No", {1000, 500, 200, 100}, &modal);
    return modal;
  }

  FocusNavigator& focus = ui.focus();
};

struct MoveCase {
  const char* name;
  std::vector<Direction> moves;
  const char* focused;
};

class FocusMoveTest : public FocusNavigatorTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FocusMoveTest, GoesToTheNearestButtonThatWayOrStays) {
  focus.Show();
  Moves(GetParam().moves);
  EXPECT_EQ(Focused(), GetParam().focused);
}

using enum FocusNavigator::Direction;

INSTANTIATE_TEST_SUITE_P(
    Layout, FocusMoveTest,
    ::testing::Values(MoveCase{"StartsNearestTheTopLeft", {}, "A"}, MoveCase{"Right", {Right}, "B"},
                      MoveCase{"Down", {Down}, "C"}, MoveCase{"RoundTheSquare", {Down, Right, Up, Left}, "A"},
                      // D straight ahead beats B, which is as near but off to the side.
                      MoveCase{"StraightAheadWins", {Down, Right}, "D"},
                      MoveCase{"NothingThatWayStays", {Left, Up}, "A"},
                      MoveCase{"DownToTheWideButton", {Down, Down}, "E"},
                      // From E, D's centre is nearer sideways than C's.
                      MoveCase{"UpFromTheWideButton", {Down, Down, Up}, "D"},
                      // D lies to the right of E's centre but not past its edge: it is above, not right.
                      MoveCase{"OnlyPastTheEdgeCounts", {Down, Down, Right}, "E"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusNavigatorTest, FocusIsOffUntilTheFirstKeyWhichOnlyTurnsItOn) {
  EXPECT_EQ(focus.focused(), nullptr);
  focus.Move(Right);
  EXPECT_EQ(Focused(), "A");
  focus.Move(Right);
  EXPECT_EQ(Focused(), "B");

  focus.Hide();
  EXPECT_EQ(focus.focused(), nullptr);
  focus.Press();  // turns it on again where it was, pressing nothing
  EXPECT_EQ(Focused(), "B");
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(FocusNavigatorTest, CoveredButtonsAreSkipped) {
  AddButton("F", {900, 100, 200, 100});
  GameObject& above = AddCanvas("Above", 1);
  // An image that lets fingers through covers nothing; one that blocks hides B from fingers and focus.
  AddWidget<Image>("Glass", {0, 0, 1920, 300}, &above);
  focus.Show();
  focus.Move(Right);
  EXPECT_EQ(Focused(), "B");

  Cover({550, 120, 100, 60});
  focus.Move(Left);
  focus.Move(Right);
  EXPECT_EQ(Focused(), "F");
}

TEST_F(FocusNavigatorTest, AModalOverlayKeepsFocusToItselfAndClosingItReturnsFocus) {
  focus.Show();
  Moves({Down, Right});
  GameObject& modal = AddModal();
  EXPECT_EQ(Focused(), "Yes");
  Moves({Right, Right, Up, Left, Left, Down});
  EXPECT_EQ(Focused(), "Yes");
  focus.Move(Right);
  EXPECT_EQ(Focused(), "No");

  modal.SetActive(false);
  EXPECT_EQ(Focused(), "D");
  modal.SetActive(true);
  EXPECT_EQ(Focused(), "No");
}

TEST_F(FocusNavigatorTest, ConfirmPressesAndReleasesLikeAFingerAndClicksOnce) {
  Button& a = *scene.Find("A")->GetComponent<Button>();
  focus.Confirm();  // focus was off: only shown
  EXPECT_THAT(journal, IsEmpty());

  focus.Press();
  EXPECT_TRUE(a.pressed());
  focus.Move(Right);  // focus holds on to the pressed button
  EXPECT_EQ(Focused(), "A");
  focus.Press();
  focus.Release();
  focus.Release();
  EXPECT_FALSE(a.held());
  EXPECT_THAT(journal, ElementsAre("A.press", "A.release", "A.click"));

  journal.clear();
  focus.Move(Right);
  focus.Confirm();
  EXPECT_THAT(journal, ElementsAre("B.press", "B.release", "B.click"));
}

TEST_F(FocusNavigatorTest, AButtonHiddenWhileHeldIsReleasedOnceWithoutAClick) {
  focus.Show();
  focus.Press();
  scene.Find("A")->SetActive(false);
  focus.Release();
  EXPECT_THAT(journal, ElementsAre("A.press", "A.release"));
  EXPECT_EQ(Focused(), "C");  // nearer the top-left than B, with no earlier focus to go back to
}

TEST_F(FocusNavigatorTest, NoButtonToPressLeavesFocusEmptyUntilOneComes) {
  focus.Show();
  GameObject& d = *scene.Find("D");
  for (const char* name : {"A", "B", "C", "D", "E"}) scene.Find(name)->SetActive(false);
  EXPECT_EQ(focus.focused(), nullptr);
  focus.Confirm();
  focus.Move(Down);
  EXPECT_THAT(journal, IsEmpty());
  d.SetActive(true);
  EXPECT_EQ(Focused(), "D");
}

TEST_F(FocusNavigatorTest, TheFocusedItemIsMarkedInTheDrawList) {
  Place("Logo", {0, 0, 50, 50}).AddComponent<Image>();
  scene.Find("B")->AddComponent<Image>();
  focus.Show();
  focus.Move(Right);
  std::vector<std::string> marked;
  for (const UiDrawItem& item : ui.DrawList())
    marked.push_back(item.image->gameObject().name() + (item.focused ? "*" : ""));
  EXPECT_THAT(marked, ElementsAre("B*", "Logo"));
}

// A dialog names its safe answer or its next step; focus lands there and not at the top-left, and
// the press that turns focus on works it, so one Enter answers a dialog that opened under the mouse.
TEST_F(FocusNavigatorTest, AControlMarkedFirstTakesTheFocusAndTheFirstPressWorksIt) {
  AddModal();
  scene.Find("No")->GetComponent<Button>()->focusFirst = true;
  EXPECT_EQ(focus.focused(), nullptr) << "focus stays off until a key";
  focus.Confirm();
  EXPECT_THAT(journal, ElementsAre("No.press", "No.release", "No.click"));
  EXPECT_EQ(Focused(), "No");

  journal.clear();
  focus.Hide();
  scene.Find("No")->GetComponent<Button>()->focusFirst = false;
  focus.Confirm();
  EXPECT_THAT(journal, IsEmpty()) << "an unmarked control is only shown by the first press";
}

TEST_F(FocusNavigatorTest, ControlsThatTakeNoFocusAreSkippedAndNeverDefault) {
  for (const char* name : {"A", "B"}) scene.Find(name)->GetComponent<Button>()->takesFocus = false;
  focus.Show();
  EXPECT_EQ(Focused(), "C");
  focus.Move(Up);
  EXPECT_EQ(Focused(), "C") << "nothing above takes focus";
  focus.Move(Right);
  EXPECT_EQ(Focused(), "D");
}

TEST_F(FocusNavigatorTest, ASliderTakesStepsAlongItsAxisAndLetsFocusGoAcrossIt) {
  auto& volume = AddWidget<Slider>("Volume", {150, 900, 600, 60});
  volume.SetValue(0.5f);
  std::vector<float> changes;
  volume.onValueChanged = [&](float value) { changes.push_back(value); };
  AddWidget<Slider>("Gauge", {900, 900, 300, 60}).SetInteractable(false);  // shows, cannot be dragged
  auto& level = AddWidget<Slider>("Level", {1300, 650, 60, 200});
  level.direction = FillDirection::BottomToTop;

  focus.Show();
  Moves({Down, Down, Down});
  EXPECT_EQ(Focused(), "Volume");
  Moves({Right, Left, Left});
  focus.Confirm();  // a slider takes no press
  EXPECT_THAT(changes, ElementsAre(0.6f, 0.5f, 0.4f));
  EXPECT_THAT(journal, IsEmpty());
  focus.Move(Up);
  EXPECT_EQ(Focused(), "E");

  // Across a vertical slider means sideways; along it, up is towards its maximum.
  focus.Move(Right);
  EXPECT_EQ(Focused(), "Level");
  Moves({Up, Up, Down});
  EXPECT_FLOAT_EQ(level.value(), 0.1f);
  focus.Move(Left);
  EXPECT_EQ(Focused(), "E");
}

struct LoseCase {
  const char* name;
  std::function<void(GameObject& focused, FocusNavigatorTest& test)> lose;
};

class FocusLostTest : public FocusNavigatorTest, public ::testing::WithParamInterface<LoseCase> {};

TEST_P(FocusLostTest, MovesBackToTheLastFocusedButtonThatCanBePressed) {
  focus.Show();
  Moves({Right, Down});
  GetParam().lose(*scene.Find("D"), *this);
  scene.Frame(0.02f);
  EXPECT_EQ(Focused(), "B");
  focus.Move(Down);
  EXPECT_NE(Focused(), "D");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FocusLostTest,
    ::testing::Values(
        LoseCase{"Hidden", [](GameObject& d, FocusNavigatorTest&) { d.SetActive(false); }},
        LoseCase{"Disabled",
                 [](GameObject& d, FocusNavigatorTest&) { d.GetComponent<Button>()->SetEnabled(false); }},
        LoseCase{
            "MadeNonInteractable",
            [](GameObject& d, FocusNavigatorTest&) { d.GetComponent<Button>()->SetInteractable(false); }},
        LoseCase{"Destroyed", [](GameObject& d, FocusNavigatorTest&) { Scene::Get().Destroy(d); }},
        LoseCase{"Covered",
                 [](GameObject&, FocusNavigatorTest& test) {
                   test.Cover({450, 350, 300, 200});
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
