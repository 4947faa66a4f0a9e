/*
 * Checks how held keys and pad state become control commands, one Update per frame. Steering and
 * throttle follow what is held in the frame, while nitro, camera, pause and back report changes
 * and so depend on the frames before. The fixture keeps one controls object for the whole test,
 * which makes the order of the Frame calls part of each case.
 */
#include "app/desktop_controls.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

constexpr float kFrame = 0.5f;

class DesktopControlsTest : public ::testing::Test {
 protected:
  // One frame with exactly these keys held and the pad as given.
  ControlCommands Frame(const std::vector<SDL_Scancode>& held, DeviceState pad = {}) {
    // Clears the keys of the frame before, so a key missing from the list counts as released. The
    // pad is taken by value, so filling in its keys leaves the caller's copy alone.
    keys.fill(0);
    for (SDL_Scancode key : held) keys[key] = 1;
    pad.keys = keys;
    return controls.Update(pad, kFrame);
  }

  std::array<uint8_t, SDL_NUM_SCANCODES> keys{};
  DesktopControls controls;
};

// An empty joystick means that no command is expected, which differs from a command to the centre.
struct SteerCase {
  const char* name;
  std::vector<SDL_Scancode> keys;
  glm::vec2 stick;
  std::optional<glm::vec2> joystick;
};

class DesktopSteeringTest : public DesktopControlsTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(DesktopSteeringTest, KeysAndStickGiveTheJoystickDirection) {
  DeviceState pad;
  pad.stick = GetParam().stick;
  const ControlCommands commands = Frame(GetParam().keys, pad);
  ASSERT_EQ(commands.joystick.has_value(), GetParam().joystick.has_value());
  // Both are empty at this point, as the assertion above has matched them, so there is nothing to
  // dereference.
  if (!commands.joystick) return;
  EXPECT_NEAR(commands.joystick->x, GetParam().joystick->x, 1e-5f);
  EXPECT_NEAR(commands.joystick->y, GetParam().joystick->y, 1e-5f);
}

// One over the square root of two: the length of each part of a diagonal whose total length is 1.
constexpr float kDiagonal = 0.70710678f;

// The stick's y points down and the joystick's up, hence the changed sign. The figures fit a dead
// zone of 0.2: (0.15, -0.1) is about 0.18 long and counts as rest, and 0.6 becomes (0.6 - 0.2) /
// (1 - 0.2) = 0.5. Opposite keys give a zero direction, not an empty one, because keys are still
// held.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopSteeringTest,
    ::testing::Values(SteerCase{"NothingHeldLeavesTheJoystickAlone", {}, {0, 0}, std::nullopt},
                      SteerCase{"LeftArrow", {SDL_SCANCODE_LEFT}, {0, 0}, glm::vec2(-1, 0)},
                      SteerCase{"WIsUp", {SDL_SCANCODE_W}, {0, 0}, glm::vec2(0, 1)},
                      SteerCase{"DiagonalStaysOnTheRim",
                                {SDL_SCANCODE_D, SDL_SCANCODE_S},
                                {0, 0},
                                glm::vec2(kDiagonal, -kDiagonal)},
                      SteerCase{"OppositeKeysCancelButStillSteer",
                                {SDL_SCANCODE_LEFT, SDL_SCANCODE_D},
                                {0, 0},
                                glm::vec2(0, 0)},
                      SteerCase{"StickInsideTheDeadZoneIsRest", {}, {0.15f, -0.1f}, std::nullopt},
                      SteerCase{"StickPushedUpIsJoystickUp", {}, {0, -1}, glm::vec2(0, 1)},
                      SteerCase{"StickIsRescaledPastTheDeadZone", {}, {0.6f, 0}, glm::vec2(0.5f, 0)},
                      SteerCase{"KeysWinOverTheStick", {SDL_SCANCODE_RIGHT}, {-1, 0}, glm::vec2(1, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopControlsTest, LettingGoCentresTheJoystickOnceThenLeavesItToFingers) {
  EXPECT_EQ(Frame({SDL_SCANCODE_UP}).joystick, glm::vec2(0, 1));
  // The first frame after release sends the centre; from the next on there is no command, so a
  // finger on the joystick is not overruled. The same is then checked for the stick.
  EXPECT_EQ(Frame({}).joystick, glm::vec2(0, 0));
  EXPECT_EQ(Frame({}).joystick, std::nullopt);

  DeviceState pad;
  pad.stick = {1, 0};
  EXPECT_EQ(Frame({}, pad).joystick, glm::vec2(1, 0));
  EXPECT_EQ(Frame({}).joystick, glm::vec2(0, 0));
}

TEST_F(DesktopControlsTest, ThrottleMovesAtItsRateWhileKeysOrTriggersAreHeld) {
  const float step = DesktopControls::kThrottleRate * kFrame;
  DeviceState rightTrigger, bothTriggers;
  rightTrigger.accelerate = 0.5f;
  bothTriggers.accelerate = bothTriggers.brake = 1;
  // Opposite inputs cancel and a half-pressed trigger gives half a step. In the last row the key
  // and the trigger would add up to one and a half steps, but the change stops at one.
  const struct {
    std::vector<SDL_Scancode> keys;
    DeviceState pad;
    float change;
  } cases[] = {
      {{}, {}, 0},
      {{SDL_SCANCODE_LSHIFT}, {}, step},
      {{SDL_SCANCODE_RCTRL}, {}, -step},
      {{SDL_SCANCODE_RSHIFT, SDL_SCANCODE_LCTRL}, {}, 0},
      {{}, rightTrigger, step / 2},
      {{}, bothTriggers, 0},
      {{SDL_SCANCODE_LSHIFT}, rightTrigger, step},  // no faster than full rate
  };
  for (const auto& c : cases) EXPECT_NEAR(Frame(c.keys, c.pad).throttleChange, c.change, 1e-6f);
}

TEST_F(DesktopControlsTest, NitroPressesOnceAndReleasesWhenNoSourceHoldsIt) {
  DeviceState padA;
  padA.padNitro = true;
  ControlCommands c = Frame({SDL_SCANCODE_SPACE});
  EXPECT_TRUE(c.nitroDown);
  EXPECT_FALSE(c.nitroUp);
  c = Frame({SDL_SCANCODE_SPACE}, padA);
  EXPECT_FALSE(c.nitroDown || c.nitroUp);
  // Passing the hold from key to pad must send neither an up nor a second down; the release comes
  // when both have let go.
  c = Frame({}, padA);  // the pad still holds it
  EXPECT_FALSE(c.nitroDown || c.nitroUp);
  c = Frame({});
  EXPECT_TRUE(c.nitroUp);
  EXPECT_FALSE(c.nitroDown);
  c = Frame({});
  EXPECT_FALSE(c.nitroDown || c.nitroUp);
}

TEST_F(DesktopControlsTest, CameraAndPauseTapOncePerPressAndPadBackHoldsTheBackKey) {
  DeviceState padY, padStart;
  padY.padCamera = true;
  padStart.padBack = true;
  EXPECT_TRUE(Frame({SDL_SCANCODE_C}).cameraTap);
  EXPECT_FALSE(Frame({SDL_SCANCODE_C}).cameraTap);
  // This frame with nothing held lets the pad's press on the next one count as new.
  EXPECT_FALSE(Frame({}).cameraTap);
  EXPECT_TRUE(Frame({}, padY).cameraTap);

  EXPECT_TRUE(Frame({SDL_SCANCODE_P}).pauseTap);
  EXPECT_FALSE(Frame({SDL_SCANCODE_P}).pauseTap);

  // The back key has three outcomes: true when pressed, false when let go, and empty while nothing
  // changes.
  EXPECT_EQ(Frame({}, padStart).backKey, true);
  EXPECT_EQ(Frame({}, padStart).backKey, std::nullopt);
  EXPECT_EQ(Frame({}).backKey, false);
  EXPECT_EQ(Frame({}).backKey, std::nullopt);
}

}  // namespace
}  // namespace app
