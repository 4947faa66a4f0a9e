#include "platform/render/ui_tweens.h"

#include <gtest/gtest.h>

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
  UiTweensTest() {
    Transform& root = ui::MakeCanvas("Menu", 0).transform();
    button = &ui::MakeImage("Play", root, {{0, 0}, {100, 100}, {200, 100}, {0, 0}}, ui::colors::kButton)
                  .gameObject();
    caption = &ui::MakeLabel("Text", button->transform(), ui::FillParent(), "PLAY", 40).gameObject();
    other = &ui::MakeImage("Logo", root, {{0, 0}, {500, 100}, {200, 100}, {0, 0}}, ui::colors::kWhite)
                 .gameObject();
    animator = &button->AddComponent<Animator>();
    animators = {animator};
    tweens.Update(animators, 0);
  }

  GameObject* button;
  GameObject* caption;
  GameObject* other;
  Animator* animator;
  std::vector<const Animator*> animators;
  UiTweens tweens;
};

constexpr Rect kCaption{120, 110, 40, 20};

TEST_F(UiTweensTest, ClickSqueezesTheButtonAndWhatIsOnItAboutItsCentreThenEnds) {
  animator->SetTrigger("click");
  tweens.Update(animators, 10);
  tweens.Update(animators, 10 + UiTweens::kClickSeconds / 2);  // the deepest point

  const float scale = 1 - UiTweens::kClickSqueeze;
  const Rect squeezed = tweens.Apply(*caption, kCaption);
  EXPECT_FLOAT_EQ(squeezed.x, 200 + (120 - 200) * scale);  // the button's centre is (200, 150)
  EXPECT_FLOAT_EQ(squeezed.y, 150 + (110 - 150) * scale);
  EXPECT_FLOAT_EQ(squeezed.width, 40 * scale);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, {100, 100, 200, 100}).width, 200 * scale);
  EXPECT_FLOAT_EQ(tweens.Apply(*other, kCaption).width, kCaption.width);

  tweens.Update(animators, 10 + UiTweens::kClickSeconds);
  EXPECT_FLOAT_EQ(tweens.Apply(*caption, kCaption).width, kCaption.width);
}

TEST_F(UiTweensTest, OnlyClicksFiredInSightPlay) {
  // Hidden, clicked (as the click that hides a panel is), then shown again: nothing replays.
  tweens.Update({}, 1);
  animator->SetTrigger("click");
  tweens.Update(animators, 1.05);
  tweens.Update(animators, 1.1);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kCaption).width, kCaption.width);

  animator->SetTrigger("open");
  tweens.Update(animators, 1.2);
  tweens.Update(animators, 1.3);
  EXPECT_FLOAT_EQ(tweens.Apply(*button, kCaption).width, kCaption.width);

  // After the record is cleared, the next click still plays.
  animator->ClearFiredTriggers();
  tweens.Update(animators, 2);
  animator->SetTrigger("click");
  tweens.Update(animators, 3);
  tweens.Update(animators, 3.1);
  EXPECT_LT(tweens.Apply(*button, kCaption).width, kCaption.width);
}

}  // namespace
}  // namespace engine
