/*
 * Checks UiTweens, which reads the triggers fired on animators and turns them into changes of
 * place, size and opacity for the animator's object and what is under it. A test fires a trigger,
 * calls Update once so that the tween starts at that time, calls Update again at a later time, and
 * then asks Apply how a given resting rectangle looks. Times are plain numbers handed in by the
 * test, so no real clock is involved. Hiding an object between updates is what separates triggers
 * that play from those that are dropped.
 */
#include "platform/render/ui_tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/ui_builder.h"
#include "platform/anim/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/headless_fixture.h"

namespace engine {
namespace {

namespace ui = game::assets;

class UiTweensTest : public testing_support::HeadlessTest {
 protected:
  // Builds a canvas holding a button with a caption on it, and a logo beside it that no animator
  // governs.
  UiTweensTest() {
    Transform& root = ui::MakeCanvas("Menu", 0).transform();
    button = &ui::MakeImage("Play", root, {{0, 0}, {100, 100}, {200, 100}, {0, 0}}, ui::colors::kButton)
                  .gameObject();
    caption = &ui::MakeLabel("Text", button->transform(), ui::FillParent(), "PLAY", 40).gameObject();
    other = &ui::MakeImage("Logo", root, {{0, 0}, {500, 100}, {200, 100}, {0, 0}}, ui::colors::kWhite)
                 .gameObject();
    animator = &button->AddComponent<Animator>();
    animators = {animator};
    // A first update with no trigger fired, so that the tweens already know the animator when a
    // test fires one.
    tweens.Update(animators, 0);
  }

  GameObject* button;
  GameObject* caption;
  GameObject* other;
  Animator* animator;
  // The list handed to each Update; a test that adds an animator must push it here too.
  std::vector<Animator*> animators;
  UiTweens tweens;
};

// Resting rectangles handed to Apply. The button's matches its layout in the fixture, and the
// caption's lies inside it but off centre, so scaling about the button's centre also moves it.
constexpr Rect kCaption{120, 110, 40, 20};
constexpr Rect kButton{100, 100, 200, 100};

TEST_F(UiTweensTest, ClickSqueezesTheButtonAndWhatIsOnItAboutItsCentreThenEnds) {
  animator->SetTrigger("click");
  // The tween's age counts from the update that first sees the trigger, here 10, not from
  // SetTrigger.
  tweens.Update(animators, 10);
  tweens.Update(animators, 10 + UiTweens::kClickSeconds / 2);  // the deepest point

  const float scale = 1 - UiTweens::kClickSqueeze;
  const Rect squeezed = tweens.Apply(*caption, kCaption).rect;
  // With a squeeze of 0.1, say, the left edge would go from 120 to 200 - 80 * 0.9 = 128.
  EXPECT_FLOAT_EQ(squeezed.x, 200 + (120 - 200) * scale);  // the button's centre is (200, 150)
  EXPECT_FLOAT_EQ(squeezed.y, 150 + (110 - 150) * scale);
  EXPECT_FLOAT_EQ(squeezed.width, 40 * scale);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kButton).rect.width, 200 * scale);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kButton).opacity, 1);
  // The logo is not under the button, so the same rectangle comes back unchanged.
  EXPECT_FLOAT_EQ(tweens.Apply(*other, kCaption).rect.width, kCaption.width);

  tweens.Update(animators, 10 + UiTweens::kClickSeconds);
  EXPECT_FLOAT_EQ(tweens.Apply(*caption, kCaption).rect.width, kCaption.width);
}

// A purchase pops its button; a refusal and a locked aircraft shake theirs, dying away.
TEST_F(UiTweensTest, YesPopsTheButtonAndNoOrKilitliShakeItSideways) {
  animator->SetTrigger("yes");
  tweens.Update(animators, 10);
  tweens.Update(animators, 10 + UiTweens::kPopSeconds / 2);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kButton).rect.width, 200 * (1 + UiTweens::kPopGrowth));
  tweens.Update(animators, 10 + UiTweens::kPopSeconds);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kButton).rect.width, 200);

  tweens.AlsoShakeOn("kilitli");  // as the window names the garage's lock
  for (const char* trigger : {"no", "kilitli"}) {
    SCOPED_TRACE(trigger);
    animator->SetTrigger(trigger);
    // Each pass starts its trigger at 20, so t in the loop below is the shake's age.
    tweens.Update(animators, 20);
    float furthest = 0;
    for (double t = 0; t < UiTweens::kShakeSeconds; t += 0.01) {
      tweens.Update(animators, 20 + t);
      const Rect shaken = tweens.Apply(*caption, kCaption).rect;
      EXPECT_FLOAT_EQ(shaken.y, kCaption.y) << "only sideways";
      EXPECT_FLOAT_EQ(shaken.width, kCaption.width);
      furthest = std::max(furthest, std::abs(shaken.x - kCaption.x));
    }
    // The reach is measured against the button's width of 200, not the caption's 40, as the whole
    // button moves as one.
    EXPECT_GT(furthest, 0.5f * UiTweens::kShakeWidth * kButton.width) << "a shake a player can see";
    EXPECT_LE(furthest, UiTweens::kShakeWidth * kButton.width + 1e-3f);
    tweens.Update(animators, 20 + UiTweens::kShakeSeconds);
    EXPECT_FLOAT_EQ(tweens.Apply(*caption, kCaption).rect.x, kCaption.x) << "and then rest";
    tweens.Update(animators, 30);
  }
}

TEST_F(UiTweensTest, ClicksFiredOutOfSightDoNotPlayWhenShownAgain) {
  // Clicked as it is hidden (as the click that closes a panel is), then shown again at once.
  animator->SetTrigger("click");
  button->SetActive(false);
  // This update sees the click while the button is hidden and uses it up, so being shown at 1.05
  // starts nothing.
  tweens.Update(animators, 1);
  button->SetActive(true);
  tweens.Update(animators, 1.05);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kButton).rect.width, kButton.width);

  // After the record is cleared, the next click still plays.
  animator->ClearFiredTriggers();
  // An update between the clearing and the next click lets the tweens see the emptied record, so
  // that the click counts as new.
  tweens.Update(animators, 2);
  animator->SetTrigger("click");
  tweens.Update(animators, 3);
  tweens.Update(animators, 3.1);
  EXPECT_LT(tweens.Apply(*button, kButton).rect.width, kButton.width);
}

struct PoseCase {
  const char* trigger;
  // Seconds since the update that first saw the trigger.
  double age;
  // Expected share of the resting width; opacity below is the expected value itself.
  float scale;
  float opacity;
};

class UiOpenCloseTest : public UiTweensTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(UiOpenCloseTest, GroupGrowsOrShrinksAboutItsCentreAndFades) {
  animator->SetTrigger(GetParam().trigger);
  tweens.Update(animators, 5);
  // For age 0 this repeats the same time, which must leave the tween at its first pose.
  tweens.Update(animators, 5 + GetParam().age);

  const UiTweens::Look group = tweens.Apply(*button, kButton);
  EXPECT_NEAR(group.rect.width, kButton.width * GetParam().scale, 1e-3f);
  EXPECT_NEAR(group.rect.center().x, 200, 1e-3f);
  EXPECT_NEAR(group.opacity, GetParam().opacity, 1e-5f);
  // What is on the group goes with it.
  EXPECT_NEAR(tweens.Apply(*caption, kCaption).opacity, GetParam().opacity, 1e-5f);
}

constexpr float kClosed = UiTweens::kClosedScale;
constexpr double kHalf = UiTweens::kOpenSeconds / 2;
// A quadratic ease at half time gives 1 - 0.5 * 0.5 = 0.75 shown, the same in both directions.
constexpr float kHalfShown = 0.75f;  // eased: out when opening, in when closing
// Scale runs from kClosed to 1 with the shown share: a closed scale of 0.8, say, would give 0.8 +
// 0.2 * 0.75 = 0.95.
constexpr float kHalfScale = kClosed + (1 - kClosed) * kHalfShown;

INSTANTIATE_TEST_SUITE_P(Poses, UiOpenCloseTest,
                         ::testing::Values(PoseCase{"open", 0, kClosed, 0},
                                           PoseCase{"open", kHalf, kHalfScale, kHalfShown},
                                           PoseCase{"open", UiTweens::kOpenSeconds, 1, 1},
                                           PoseCase{"close", 0, 1, 1},
                                           PoseCase{"close", kHalf, kHalfScale, kHalfShown},
                                           PoseCase{"close", UiTweens::kOpenSeconds, kClosed, 0},
                                           // Closed stays closed, as the animator's last pose.
                                           PoseCase{"close", 60, kClosed, 0}));

TEST_F(UiTweensTest, OpenFiredAsAPanelIsShownPlaysAndAHiddenGroupComesBackAtRest) {
  button->SetActive(false);
  tweens.Update(animators, 1);
  button->SetActive(true);
  // Fired after the panel is shown, unlike a click made while hiding, so the next update plays it
  // from its start, where opacity is 0.
  animator->SetTrigger("open");
  tweens.Update(animators, 1.1);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kButton).opacity, 0);

  animator->SetTrigger("close");
  tweens.Update(animators, 2);
  // The close ended before this time, and its last pose must hold until something else happens.
  tweens.Update(animators, 3);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kButton).opacity, 0);
  animator->SetTrigger("open");
  tweens.Update(animators, 4);
  tweens.Update(animators, 4 + UiTweens::kOpenSeconds);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kButton).opacity, 1);

  animator->SetTrigger("close");
  tweens.Update(animators, 5);
  tweens.Update(animators, 6);
  button->SetActive(false);
  // An update has to see the group hidden for the held closed pose to be dropped; on return it is
  // at full size and opacity.
  tweens.Update(animators, 7);
  button->SetActive(true);
  tweens.Update(animators, 8);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kButton).opacity, 1);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kButton).rect.width, kButton.width);
}

TEST_F(UiTweensTest, AClickInsideAnOpeningGroupTakesBothTweens) {
  // The root is the canvas, so its opening covers the button along with everything else on it.
  Animator& groupAnimator = button->transform().root().gameObject().AddComponent<Animator>();
  animators.push_back(&groupAnimator);
  groupAnimator.SetTrigger("open");
  animator->SetTrigger("click");
  tweens.Update(animators, 1);
  tweens.Update(animators, 1 + kHalf);

  const UiTweens::Look look = tweens.Apply(*button, kButton);
  // The scales multiply. Expecting the full squeeze at kHalf relies on the click and the opening
  // having the same length, so changing one duration alone upsets this line.
  EXPECT_NEAR(look.rect.width, kButton.width * (1 - UiTweens::kClickSqueeze) * kHalfScale, 1e-3f);
  EXPECT_NEAR(look.opacity, kHalfShown, 1e-5f);
}

}  // namespace
}  // namespace engine
