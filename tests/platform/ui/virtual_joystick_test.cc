/*
 * Drives an on-screen joystick with simulated touches and checks the direction it reports and
 * where its knob ends up. Parameterised cases drag one finger to an offset from the centre of a
 * fixed rectangle, while the other tests cover lifting the finger, hiding the stick in mid-drag
 * and a direction set from code. Offsets have y pointing down and directions have y pointing up,
 * so the expected y has the opposite sign.
 */
#include "platform/ui/virtual_joystick.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ui_fixture.h"

namespace engine::testing {
namespace {

// 300 x 300 at (100, 100): centre (250, 250), full deflection 150 pixels from it.
constexpr Rect kRect{100, 100, 300, 300};
constexpr glm::vec2 kCenter{250, 250};

struct DirectionCase {
  const char* name;
  glm::vec2 offset;  // from the centre, in screen pixels (y down)
  glm::vec2 direction;
};

class JoystickDirectionTest : public UiFixture, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(JoystickDirectionTest, OffsetOverTheRangeInsideTheUnitCircleWithYUp) {
  auto& stick = AddWidget<VirtualJoystick>("stick", kRect);
  // Pressed off-centre on purpose: the direction must be measured from the centre of the stick,
  // not from the first contact, or HalfRight would see an offset of (65, -10) instead of (75, 0).
  ui.PointerDown(0, kCenter + glm::vec2(10, 10));
  ui.PointerMove(0, kCenter + GetParam().offset);
  EXPECT_NEAR(stick.direction().x, GetParam().direction.x, 1e-5);
  EXPECT_NEAR(stick.direction().y, GetParam().direction.y, 1e-5);
}

// Offset (600, -600) is 4 times the range on each axis; cut back to length 1, each component is
// 0.7071, with y flipped.
const float kDiagonal = std::sqrt(0.5f);

// Beyond the dead zone the value is plain offset over range, without rescaling: 30 / 150 = 0.2,
// whereas 14 / 150 = 0.093 still reads zero.
INSTANTIATE_TEST_SUITE_P(
    Offsets, JoystickDirectionTest,
    ::testing::Values(
        DirectionCase{"Centre", {0, 0}, {0, 0}}, DirectionCase{"InsideDeadZone", {14, 0}, {0, 0}},
        DirectionCase{"OutsideDeadZoneDown", {0, 30}, {0, -0.2f}},
        DirectionCase{"HalfRight", {75, 0}, {0.5f, 0}}, DirectionCase{"HalfUp", {0, -75}, {0, 0.5f}},
        DirectionCase{"FullLeft", {-150, 0}, {-1, 0}}, DirectionCase{"BeyondTheBaseDown", {0, 900}, {0, -1}},
        DirectionCase{"BeyondTheBaseDiagonally", {600, -600}, {kDiagonal, kDiagonal}}),
    [](const auto& info) { return std::string(info.param.name); });

using JoystickTest = UiFixture;

TEST_F(JoystickTest, DirectionAndHandleReturnToZeroWhenTheFingerLifts) {
  auto& stick = AddWidget<VirtualJoystick>("stick", kRect);
  auto& handle = scene.CreateObject("handle", &stick.transform()).AddComponent<RectTransform>();
  stick.handle = &handle;
  ui.SetScreenSize(1280, 720);  // 200 x 200 on screen, full deflection 100 pixels or 150 units
  // Taken after the resize, because the rectangle has shrunk on screen and kCenter is no longer
  // its middle. The knob moves in canvas units: 50 of 100 pixels is 0.5, and 0.5 * 150 = 75.
  const glm::vec2 center = stick.screenRect().center();

  ui.PointerDown(0, center + glm::vec2(50, 0));
  EXPECT_NEAR(stick.direction().x, 0.5f, 1e-5);
  EXPECT_NEAR(handle.anchoredPosition.x, 75, 1e-3);
  ui.PointerMove(0, center + glm::vec2(0, -500));
  EXPECT_EQ(stick.direction(), glm::vec2(0, 1));
  EXPECT_NEAR(handle.anchoredPosition.y, -150, 1e-3) << "the knob moves up the screen";

  ui.PointerUp(0, center + glm::vec2(0, -500));
  EXPECT_EQ(stick.direction(), glm::vec2(0, 0));
  EXPECT_EQ(handle.anchoredPosition, glm::vec2(0, 0));
}

TEST_F(JoystickTest, HiddenMidDragReadsZero) {
  auto& stick = AddWidget<VirtualJoystick>("stick", kRect);
  ui.PointerDown(0, kCenter + glm::vec2(150, 0));
  // Hiding the canvas must end the drag for good: once shown again, a move without a new press may
  // not revive it.
  canvas.SetActive(false);
  EXPECT_EQ(stick.direction(), glm::vec2(0, 0));
  canvas.SetActive(true);
  ui.PointerMove(0, kCenter + glm::vec2(150, 0));
  EXPECT_EQ(stick.direction(), glm::vec2(0, 0)) << "that finger is no longer the stick's";
}

TEST_F(JoystickTest, DirectionSetByTheDriverIsClampedToTheSquare) {
  auto& stick = AddWidget<VirtualJoystick>("stick", kRect);
  // Each axis is limited to -1..1 by itself, so (-1, 1) with length 1.41 is allowed here, while a
  // touch stays inside the unit circle.
  stick.SetDirection({3, -0.25f});
  EXPECT_EQ(stick.direction(), glm::vec2(1, -0.25f));
  stick.SetDirection({-1e30f, 1e30f});
  EXPECT_EQ(stick.direction(), glm::vec2(-1, 1));
}

}  // namespace
}  // namespace engine::testing
