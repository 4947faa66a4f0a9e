/*
 * Checks the arithmetic that turns a layout in 1920x1080 reference pixels into rectangles in
 * screen pixels. The canvas derives one scale factor from the screen size; a RectTransform then
 * resolves its anchors, pivot, offset and size against its parent's rectangle and applies that
 * scale. The last test covers Rect alone, whose fraction and portion helpers measure from the edge
 * where a fill starts. The y axis points down throughout.
 */
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

struct ScaleCase {
  int width;
  int height;
  float scale;
};

class UiCanvasScaleTest : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

// The scale is the smaller of width / 1920 and height / 1080, so the whole reference layout fits.
// For 2400x1080 that is min(1.25, 1) = 1. The canvas rectangle still covers the full screen,
// including the part beyond the reference shape.
TEST_P(UiCanvasScaleTest, ReferenceLayoutFitsTheScreen) {
  ui.SetScreenSize(GetParam().width, GetParam().height);
  const Canvas& root = *canvas.GetComponent<Canvas>();
  EXPECT_FLOAT_EQ(root.scaleFactor(), GetParam().scale);
  EXPECT_EQ(root.screenRect().size(), glm::vec2(GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Screens, UiCanvasScaleTest,
                         ::testing::Values(ScaleCase{1920, 1080, 1}, ScaleCase{1280, 720, 2.0f / 3},
                                           ScaleCase{3840, 2160, 2},
                                           // A phone wider than 16:9 keeps the height's scale...
                                           ScaleCase{2400, 1080, 1},
                                           // ...and a 4:3 tablet the width's.
                                           ScaleCase{1440, 1080, 0.75f}));

struct LayoutCase {
  const char* name;
  int screenWidth;
  int screenHeight;
  // Anchors and pivot are fractions of the parent and of the widget itself, with (0, 0) at the top
  // left. anchoredPosition and sizeDelta are in reference pixels, whereas expected is in screen
  // pixels.
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;
};

class UiLayoutTest : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(UiLayoutTest, AnchoredRectOnAScaledCanvas) {
  const LayoutCase& c = GetParam();
  ui.SetScreenSize(c.screenWidth, c.screenHeight);
  auto& layout = scene.CreateObject("widget", &canvas.transform()).AddComponent<RectTransform>();
  layout.anchorMin = c.anchorMin;
  layout.anchorMax = c.anchorMax;
  layout.pivot = c.pivot;
  layout.anchoredPosition = c.anchoredPosition;
  layout.sizeDelta = c.sizeDelta;

  const Rect rect = layout.screenRect();
  // Compared with a tolerance because a scale of 2/3 has no exact float value.
  EXPECT_NEAR(rect.x, c.expected.x, 1e-3);
  EXPECT_NEAR(rect.y, c.expected.y, 1e-3);
  EXPECT_NEAR(rect.width, c.expected.width, 1e-3);
  EXPECT_NEAR(rect.height, c.expected.height, 1e-3);
}

// At 1280x720 the scale is 2/3. Centred: 300x150 becomes 200x100, and half of that taken from the
// screen centre (640, 360) gives (540, 310). With stretched anchors sizeDelta is added to the
// parent's size: 1920 - 60 = 1860 wide, or 1240 on screen, and the centre pivot splits the
// difference into 20 pixels a side. The wide phone has scale 1, so the right edge sits at 2400 -
// 100 = 2300 and the left at 2100.
INSTANTIATE_TEST_SUITE_P(
    Anchors, UiLayoutTest,
    ::testing::Values(
        LayoutCase{"Centred",
                   1280,
                   720,
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {300, 150},
                   {540, 310, 200, 100}},
        LayoutCase{"OffsetDownAndRight",
                   1280,
                   720,
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {150, 75},
                   {300, 150},
                   {640, 360, 200, 100}},
        LayoutCase{
            "TopRightCorner", 1280, 720, {1, 0}, {1, 0}, {1, 0}, {-30, 30}, {300, 90}, {1060, 20, 200, 60}},
        LayoutCase{
            "BottomLeftCorner", 1280, 720, {0, 1}, {0, 1}, {0, 1}, {30, -30}, {300, 90}, {20, 640, 200, 60}},
        LayoutCase{"StretchedWithMargins",
                   1280,
                   720,
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-60, -60},
                   {20, 20, 1240, 680}},
        LayoutCase{
            "BarAlongTheBottom", 1280, 720, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {0, 620, 1280, 100}},
        LayoutCase{"RightEdgeOfAWidePhone",
                   2400,
                   1080,
                   {1, 0.5f},
                   {1, 0.5f},
                   {1, 0.5f},
                   {-100, 0},
                   {200, 200},
                   {2100, 440, 200, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

using UiNestingTest = UiFixture;

TEST_F(UiNestingTest, ChildIsPlacedInItsParentsRectThroughAPlainGroupingObject) {
  ui.SetScreenSize(1280, 720);
  GameObject& panel = Place("panel", {300, 150, 600, 300});
  // Has no RectTransform, so the child must be laid out against the panel's rectangle, the nearest
  // one above it.
  GameObject& group = scene.CreateObject("group", &panel.transform());
  auto& layout = scene.CreateObject("child", &group.transform()).AddComponent<RectTransform>();
  layout.anchorMin = {0, 0};
  layout.anchorMax = {1, 0};
  layout.pivot = {0, 0};
  // The anchors stretch across the panel, so a width delta of 0 means the panel's full 600, which
  // is 400 on screen; the height of 60 becomes 40. The panel's corner (300, 150) lands at (200,
  // 100).
  layout.sizeDelta = {0, 60};

  const Rect rect = layout.screenRect();
  EXPECT_EQ(rect.min(), glm::vec2(200, 100));
  EXPECT_EQ(rect.size(), glm::vec2(400, 40));
}

TEST(UiRectTest, FillFollowsTheDirectionFromItsStartEdge) {
  const Rect rect{100, 100, 200, 400};
  EXPECT_FLOAT_EQ(rect.FractionAlong({150, 0}, FillDirection::LeftToRight), 0.25f);
  // The bottom edge is at y 500, so y 400 is 100 of 400 pixels up. The coordinate across the
  // direction is ignored, even when it lies outside the rectangle.
  EXPECT_FLOAT_EQ(rect.FractionAlong({0, 400}, FillDirection::BottomToTop), 0.25f);
  EXPECT_FLOAT_EQ(rect.FractionAlong({900, 900}, FillDirection::LeftToRight), 1);
  // y 900 is below the bottom edge, before the start of an upward fill, so it clamps to 0, while
  // the same point is past the end of a rightward one.
  EXPECT_FLOAT_EQ(rect.FractionAlong({900, 900}, FillDirection::BottomToTop), 0);

  const Rect across = rect.Portion(0.25f, FillDirection::LeftToRight);
  EXPECT_EQ(across.min(), glm::vec2(100, 100));
  EXPECT_EQ(across.size(), glm::vec2(50, 400));
  // A quarter of the height is 100 pixels, kept against the bottom edge at 500, so the portion
  // starts at y 400.
  const Rect up = rect.Portion(0.25f, FillDirection::BottomToTop);
  EXPECT_EQ(up.min(), glm::vec2(100, 400));
  EXPECT_EQ(up.size(), glm::vec2(200, 100));
}

}  // namespace
}  // namespace engine::testing
