/*
 * Drives sliders with simulated fingers and with direct calls, and checks the value, the fill, the
 * handle and the change notifications that follow. Positions are screen pixels with y growing
 * downwards, so a BottomToTop slider starts at its largest y. A finger is followed from
 * PointerDown to PointerUp by its id, while SetValue changes the value without notifying. Every
 * slider is placed by the fixture at a fixed rectangle, which is what the expected numbers are
 * worked out from.
 */
#include "platform/ui/slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct DragCase {
  const char* name;
  FillDirection direction;
  Rect rect;
  std::vector<glm::vec2> path;  // down, then moves
  std::vector<float> values;    // after each
};

class SliderDragTest : public UiFixture, public ::testing::WithParamInterface<DragCase> {};

// The finger is taken on the way down and followed from then on, even outside the rectangle, so
// only its place along the direction counts.
TEST_P(SliderDragTest, ValueFollowsTheFingerAlongTheDirectionClamped) {
  const DragCase& c = GetParam();
  Slider& slider = AddWidget<Slider>("slider", c.rect);
  slider.direction = c.direction;
  slider.SetRange(10, 20);
  // Pressing already sets the value, so the first expected number belongs to the press and not to
  // a move.
  ASSERT_EQ(ui.PointerDown(0, c.path[0]), &slider);
  std::vector<float> values{slider.value()};
  for (size_t i = 1; i < c.path.size(); ++i) {
    ui.PointerMove(0, c.path[i]);
    values.push_back(slider.value());
  }
  EXPECT_THAT(values, ::testing::Pointwise(::testing::FloatEq(), c.values));
}

// Across, x = 200 is (200 - 100) / 400 = 0.25 of the way, so 10 + 0.25 * 10 = 12.5; x = 900 and x
// = 0 lie past the ends and clamp to 20 and 10. Upwards the bottom edge is y = 500, so y = 400 is
// again 0.25 and y = 200 is 0.75, or 17.5.
INSTANTIATE_TEST_SUITE_P(Directions, SliderDragTest,
                         ::testing::Values(DragCase{"LeftToRight",
                                                    FillDirection::LeftToRight,
                                                    {100, 100, 400, 40},
                                                    {{200, 120}, {400, 500}, {900, 120}, {0, 120}},
                                                    {12.5f, 17.5f, 20, 10}},
                                           DragCase{"BottomToTop",
                                                    FillDirection::BottomToTop,
                                                    {100, 100, 40, 400},
                                                    {{120, 400}, {900, 200}, {120, 0}, {120, 900}},
                                                    {12.5f, 17.5f, 20, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

using SliderTest = UiFixture;

TEST_F(SliderTest, OnlyDragsThatChangeTheValueNotify) {
  Slider& slider = AddWidget<Slider>("volume", {100, 100, 400, 40});
  std::vector<float> heard;
  slider.onValueChanged = [&](float value) { heard.push_back(value); };

  slider.SetValue(0.5f);
  EXPECT_THAT(heard, IsEmpty()) << "code setting a gauge is not a player's change";
  ui.PointerDown(0, {400, 120});
  // Moves only across the slider, so the value stays 0.75 and nothing is heard; the next move to x
  // = 200 gives 0.25.
  ui.PointerMove(0, {400, 130});
  ui.PointerMove(0, {200, 130});
  ui.PointerUp(0, {200, 130});
  EXPECT_THAT(heard, ElementsAre(0.75f, 0.25f));
}

TEST_F(SliderTest, ValueStaysInsideTheRangeAndTheFillShowsItsShare) {
  Slider& slider = AddWidget<Slider>("health", {100, 100, 400, 40});
  Image& fill = AddWidget<Image>("fill", {0, 0, 400, 40}, &slider.gameObject());
  slider.fill = &fill;
  slider.direction = FillDirection::BottomToTop;
  slider.SetRange(0, 3);

  slider.SetValue(2);
  // The fill gets the share of the range and not the value: 2 of 0 to 3 is two thirds. It also
  // takes its direction from the slider.
  EXPECT_FLOAT_EQ(fill.fillAmount, 2.0f / 3);
  EXPECT_EQ(fill.fillDirection, FillDirection::BottomToTop);
  slider.SetValue(7);
  EXPECT_FLOAT_EQ(slider.value(), 3);
  EXPECT_FLOAT_EQ(fill.fillAmount, 1);
  slider.SetValue(-1);
  EXPECT_FLOAT_EQ(slider.value(), 0);
  slider.SetValue(3);
  slider.SetRange(0, 1);
  EXPECT_FLOAT_EQ(slider.value(), 1) << "a narrowed range pulls the value in";

  // A range with no width has no share to work out, as it would be 0 / 0; the normalized value is
  // then 0 and the value is the one number allowed.
  slider.SetRange(4, 4);
  EXPECT_FLOAT_EQ(slider.value(), 4);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
}

// The knob sits where the value is along the slider: from the left edge across, from the bottom
// edge up.
TEST_F(SliderTest, TheHandleFollowsTheValueAlongTheSlidersDirection) {
  for (const FillDirection direction : {FillDirection::LeftToRight, FillDirection::BottomToTop}) {
    // Square, so the same rectangle gives 400 pixels of travel both ways. Value 1 of 4 is a share
    // of 0.25: x = 200 across, or y = 500 - 100 = 400 upwards.
    Slider& slider = AddWidget<Slider>("volume", {100, 100, 400, 400});
    slider.direction = direction;
    Image& knob = AddWidget<Image>("Handle", {0, 0, 40, 40}, &slider.gameObject());
    slider.handle = knob.gameObject().GetComponent<RectTransform>();
    slider.SetRange(0, 4);
    for (const float value : {0.0f, 1.0f, 4.0f}) {
      slider.SetValue(value);
      const glm::vec2 centre = RectTransform::ScreenRectOf(knob.gameObject()).center();
      const float share = value / 4;
      const glm::vec2 expected = direction == FillDirection::LeftToRight ? glm::vec2(100 + 400 * share, 300)
                                                                         : glm::vec2(300, 500 - 400 * share);
      EXPECT_EQ(centre, expected) << static_cast<int>(direction) << " at " << value;
    }
  }
}

// With an inset as big as half its knob, a thumb slider keeps the knob whole on it at either end, and a
// finger on the knob's centre, or anywhere on the part of it that hangs past the run, means that value.
TEST_F(SliderTest, AnInsetKeepsTheKnobWholeOnTheSliderAndAFingerOnItMeansItsValue) {
  for (const FillDirection direction : {FillDirection::LeftToRight, FillDirection::BottomToTop}) {
    const bool across = direction == FillDirection::LeftToRight;
    Slider& slider =
        AddWidget<Slider>("throttle", across ? Rect{100, 100, 400, 40} : Rect{100, 100, 40, 400});
    slider.direction = direction;
    Image& knob = AddWidget<Image>("Handle", {0, 0, 40, 40}, &slider.gameObject());
    slider.handle = knob.gameObject().GetComponent<RectTransform>();
    // The run is shortened by 20 at each end, leaving 360 of the 400 pixels. At 200 along, (200 -
    // 20) / 360 = 0.5 gives value 2; at 1 and 399 the finger is outside the run and clamps to 0
    // and 4.
    slider.travelInset = 20;
    slider.SetRange(0, 4);
    // Along the slider from its start: its very edge, the knob's centre at each end, the middle.
    const auto at = [&](float along) {
      return across ? glm::vec2(100 + along, 120) : glm::vec2(120, 500 - along);
    };
    for (const auto& [along, value] : {std::pair{1.0f, 0.0f}, std::pair{20.0f, 0.0f}, std::pair{200.0f, 2.0f},
                                       std::pair{380.0f, 4.0f}, std::pair{399.0f, 4.0f}}) {
      ui.PointerDown(0, at(along));
      ui.PointerUp(0, at(along));
      EXPECT_FLOAT_EQ(slider.value(), value) << (across ? "across" : "up") << " at " << along;
    }
    // The same mapping backwards: setting the value must put the knob's centre where a finger
    // would have given that value.
    for (const auto& [value, along] :
         {std::pair{0.0f, 20.0f}, std::pair{2.0f, 200.0f}, std::pair{4.0f, 380.0f}}) {
      slider.SetValue(value);
      EXPECT_EQ(RectTransform::ScreenRectOf(knob.gameObject()).center(), at(along))
          << (across ? "across" : "up") << " at " << value;
    }
    // The two sliders share the square at their top-left corner, so the finished one is hidden to
    // leave the next alone under the finger.
    slider.gameObject().SetActive(false);
  }
}

// The value is set while the slider has no fill, and nothing sets it again after the fill is
// wired, yet by the time Instantiate returns the fill must show 4 / 5 = 0.8.
TEST_F(SliderTest, FillWiredAfterTheValueInABuildShowsItOnceBuilt) {
  Image* fill = nullptr;
  const ObjectTemplate gauge{
      .name = "nosSlider", .tag = "", .build = [&](Transform* parent) -> GameObject& {
        Slider& slider = AddWidget<Slider>("nosSlider", {0, 0, 400, 40}, &parent->gameObject());
        slider.SetRange(0, 5);
        slider.SetValue(4);
        fill = &AddWidget<Image>("fill", {0, 0, 400, 40}, &slider.gameObject());
        slider.fill = fill;
        return slider.gameObject();
      }};
  scene.Instantiate(gauge, &canvas.transform());
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.8f);
}

// SetValueAsDrag stands for a player's drag: it clamps, here 7 to 1, and notifies. On a slider
// that is not interactable or not active it returns false, leaves the value alone and notifies
// nobody, so a single change is heard.
TEST_F(SliderTest, SettingAsADragNotifiesAndIsRefusedWhereNoFingerCouldDrag) {
  Slider& slider = AddWidget<Slider>("volume", {100, 100, 400, 40});
  std::vector<float> heard;
  slider.onValueChanged = [&](float value) { heard.push_back(value); };

  EXPECT_TRUE(slider.SetValueAsDrag(7));
  EXPECT_FLOAT_EQ(slider.value(), 1);
  slider.SetInteractable(false);
  EXPECT_FALSE(slider.SetValueAsDrag(0.5f));
  slider.SetInteractable(true);
  slider.gameObject().SetActive(false);
  EXPECT_FALSE(slider.SetValueAsDrag(0.5f));
  EXPECT_FLOAT_EQ(slider.value(), 1);
  EXPECT_THAT(heard, ElementsAre(1.0f));
}

// The press at x = 300 sets (300 - 100) / 400 = 0.5. Hiding the slider lets go of the finger, and
// showing it again does not take the finger back, so the move to x = 100, which would have given
// 0, is ignored.
TEST_F(SliderTest, HiddenMidDragKeepsItsValueAndHearsNoMoreOfThatFinger) {
  Slider& slider = AddWidget<Slider>("throttle", {100, 100, 400, 40});
  ui.PointerDown(0, {300, 120});
  slider.gameObject().SetActive(false);
  slider.gameObject().SetActive(true);
  ui.PointerMove(0, {100, 120});
  EXPECT_FALSE(slider.held());
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
}

}  // namespace
}  // namespace engine::testing
