/*
 * Drives a button through the UiSystem with pointer 0 and checks which press, release and click
 * callbacks come out, and in what order. The fixture's callbacks write into a shared journal,
 * which the tests compare as a whole, so a doubled or misplaced callback fails just like a missing
 * one. The first suite varies where the finger goes and lifts; the rest take the button away
 * during a press, from outside or from its own release hook.
 */
#include "platform/ui/button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Spans x 100 to 300 and y 100 to 200, so kOutside misses it by 300 pixels to the right at the
// same height as kInside.
constexpr Rect kRect{100, 100, 200, 100};
constexpr glm::vec2 kInside{150, 150};
constexpr glm::vec2 kOutside{600, 150};

struct PathCase {
  const char* name;
  std::vector<glm::vec2> moves;
  glm::vec2 release;
  std::vector<std::string> journal;
};

class ButtonPathTest : public UiFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ButtonPathTest, ClicksOnlyWhenTheFingerLiftsInside) {
  Button& button = AddButton("b", kRect);
  ui.PointerDown(0, kInside);
  EXPECT_TRUE(button.pressed());
  for (glm::vec2 move : GetParam().moves) ui.PointerMove(0, move);
  // pressed() follows the finger: it drops when the finger slides off and comes back when it
  // returns. With no moves, the down point is the last position.
  EXPECT_EQ(button.pressed(), kRect.Contains(GetParam().moves.empty() ? kInside : GetParam().moves.back()));
  ui.PointerUp(0, GetParam().release);

  EXPECT_THAT(journal, ElementsAreArray(GetParam().journal));
  EXPECT_FALSE(button.pressed());
  EXPECT_FALSE(button.held());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ButtonPathTest,
    ::testing::Values(
        PathCase{"Tap", {}, kInside, {"b.press", "b.release", "b.click"}},
        PathCase{"SlideOff", {kOutside}, kOutside, {"b.press", "b.release"}},
        PathCase{"SlideOffAndBack", {kOutside, kInside}, kInside, {"b.press", "b.release", "b.click"}},
        // Lifting outside counts even when the last move was inside.
        PathCase{"LiftOutside", {kInside}, kOutside, {"b.press", "b.release"}},
        // The right edge belongs to the neighbour.
        PathCase{"LiftOnTheRightEdge", {}, {kRect.max().x, 150}, {"b.press", "b.release"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TakeAwayCase {
  const char* name;
  // Takes the button away from the finger with false, gives it back with true.
  std::function<void(Button&, bool)> setPresent;
};

class ButtonTakenAwayTest : public UiFixture, public ::testing::WithParamInterface<TakeAwayCase> {};

TEST_P(ButtonTakenAwayTest, HeldButtonIsReleasedOnceAndNeverClicks) {
  Button& button = AddButton("nitro", kRect);
  ui.PointerDown(0, kInside);
  GetParam().setPresent(button, false);
  EXPECT_FALSE(button.held());
  // The release arrives while the finger is still down, at the moment the button is taken away,
  // not at the later PointerUp.
  EXPECT_THAT(journal, ElementsAre("nitro.press", "nitro.release"));

  ui.PointerMove(0, kInside);
  ui.PointerUp(0, kInside);
  EXPECT_THAT(journal, ElementsAre("nitro.press", "nitro.release"));

  GetParam().setPresent(button, true);
  journal.clear();
  Tap(kInside);
  EXPECT_THAT(journal, ElementsAre("nitro.press", "nitro.release", "nitro.click"));
}

// Relies on the topmost object above the button carrying the Canvas; the result of GetComponent is
// dereferenced unchecked.
Canvas& CanvasOf(Button& button) {
  return *button.transform().root().gameObject().GetComponent<Canvas>();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ButtonTakenAwayTest,
    ::testing::Values(TakeAwayCase{"Deactivated", [](Button& b, bool on) { b.gameObject().SetActive(on); }},
                      TakeAwayCase{"OverlayHidden",
                                   [](Button& b, bool on) { CanvasOf(b).gameObject().SetActive(on); }},
                      TakeAwayCase{"Disabled", [](Button& b, bool on) { b.SetEnabled(on); }},
                      TakeAwayCase{"CanvasDisabled", [](Button& b, bool on) { CanvasOf(b).SetEnabled(on); }},
                      TakeAwayCase{"MadeNonInteractable", [](Button& b, bool on) { b.SetInteractable(on); }}),
    [](const auto& info) { return std::string(info.param.name); });

using ButtonTest = UiFixture;

TEST_F(ButtonTest, DestroyedHeldButtonIsReleasedAndItsPointerForgotten) {
  Button& button = AddButton("nitro", kRect);
  ui.PointerDown(0, kInside);
  scene.Destroy(button.gameObject());
  // Checked before the next frame runs, so Destroy itself has to deliver the release.
  EXPECT_THAT(journal, ElementsAre("nitro.press", "nitro.release"));
  scene.Frame(0.02f);

  AddButton("again", kRect);
  // The finger that pressed the destroyed button lifts over its replacement in the same place. The
  // new button must hear nothing of it, and the tap that follows must work normally.
  ui.PointerUp(0, kInside);
  Tap(kInside);
  EXPECT_THAT(journal,
              ElementsAre("nitro.press", "nitro.release", "again.press", "again.release", "again.click"));
}

TEST_F(ButtonTest, ReleaseHookMayHideTheButtonWithoutAReleaseTwice) {
  Button& button = AddButton("nitro", kRect);
  // Replaces the fixture's hook, so it writes the journal entry itself. Hiding a held button
  // normally releases it, so hiding from inside the release must not call the hook again; the
  // click still follows.
  button.onRelease = [&] {
    journal.push_back("nitro.release");
    button.gameObject().SetActive(false);
  };
  Tap(kInside);
  EXPECT_THAT(journal, ElementsAre("nitro.press", "nitro.release", "nitro.click"));
}

}  // namespace
}  // namespace engine::testing
