/*
 * Made-up key and pad states go in frame by frame, and the tests check the commands that come out.
 * The controls remember earlier frames, so presses, releases, leaning and repeats depend on the
 * order of calls within a test, while each test starts with fresh controls. An empty optional
 * means "leave it alone", which is not the same as a centred joystick or a released key. The mode
 * passed with each frame decides whether directions steer or move the focus, and several tests
 * change it while something is held.
 */
#include "app/session/desktop_controls.h"

#include <gtest/gtest.h>

#include <array>
#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

constexpr float kFrame = 0.5f;

class DesktopControlsTest : public ::testing::Test {
 protected:
  // One frame with exactly these keys held and the pad as given.
  ControlCommands Frame(const std::vector<SDL_Scancode>& held, DeviceState pad = {},
                        ControlMode mode = ControlMode::Steer, float deltaTime = kFrame) {
    // Clearing first means a key missing from the list counts as let go, even if the frame before
    // held it.
    keys.fill(0);
    for (SDL_Scancode key : held) keys[key] = 1;
    // The pad is a parameter by value, so filling in the keys here leaves the caller's state as it
    // was and tests need to set only the pad's own fields.
    pad.keys = keys;
    return controls.Update(pad, deltaTime, mode);
  }
  ControlCommands Navigating(const std::vector<SDL_Scancode>& held, DeviceState pad = {},
                             float deltaTime = kFrame) {
    return Frame(held, pad, ControlMode::Navigate, deltaTime);
  }

  std::array<uint8_t, SDL_NUM_SCANCODES> keys{};
  // Kept across calls to Frame, since a press or release can be told only by comparison with the
  // frame before.
  DesktopControls controls;
};

struct SteerCase {
  const char* name;
  std::vector<SDL_Scancode> keys;
  glm::vec2 stick;
  // Empty when no joystick command is expected, as opposed to a command to centre it.
  std::optional<glm::vec2> joystick;
};

class DesktopSteeringTest : public DesktopControlsTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(DesktopSteeringTest, KeysAndStickGiveTheJoystickDirection) {
  DeviceState pad;
  pad.stick = GetParam().stick;
  const ControlCommands commands = Frame(GetParam().keys, pad);
  ASSERT_EQ(commands.joystick.has_value(), GetParam().joystick.has_value());
  // Past the check above both are empty or both are set, so reading them below is sound.
  if (!commands.joystick) return;
  EXPECT_NEAR(commands.joystick->x, GetParam().joystick->x, 1e-5f);
  EXPECT_NEAR(commands.joystick->y, GetParam().joystick->y, 1e-5f);
}

// One over the square root of two: a diagonal with both keys down has length 1, not 1.41.
constexpr float kDiagonal = 0.70710678f;

// A pad's stick counts down as positive, the joystick counts up, hence the changed sign. The
// rescaled case fits a dead zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5. The resting case has
// length 0.18, just inside it.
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

// Centring must be sent a single time: if it were repeated in each idle frame, it would pull the
// joystick away from a finger on the screen.
TEST_F(DesktopControlsTest, LettingGoCentresTheJoystickOnceThenLeavesItToFingers) {
  EXPECT_EQ(Frame({SDL_SCANCODE_UP}).joystick, glm::vec2(0, 1));
  EXPECT_EQ(Frame({}).joystick, glm::vec2(0, 0));
  EXPECT_EQ(Frame({}).joystick, std::nullopt);

  DeviceState pad;
  pad.stick = {1, 0};
  EXPECT_EQ(Frame({}, pad).joystick, glm::vec2(1, 0));
  EXPECT_EQ(Frame({}).joystick, glm::vec2(0, 0));
}

// A keyboard player settles the craft at a height with taps, so a key leans the joystick over a
// moment rather than all at once; turning to the other key starts again from the middle.
TEST_F(DesktopControlsTest, AHeldKeyLeansTheJoystickAllTheWayOverAMoment) {
  constexpr float kTick = 1.0f / 60;
  // The share of the full way that one frame of 1/60 s adds.
  constexpr float kStep = kTick / DesktopControls::kKeyLeanTime;
  const auto lean = [this](std::vector<SDL_Scancode> held) {
    // Reading the optional directly requires a direction key in the list, as each call here has.
    return *Frame(held, {}, ControlMode::Steer, kTick).joystick;
  };
  EXPECT_NEAR(lean({SDL_SCANCODE_DOWN}).y, -kStep, 1e-5f);
  EXPECT_NEAR(lean({SDL_SCANCODE_DOWN}).y, -2 * kStep, 1e-5f);
  glm::vec2 held{};
  // With the two frames above this makes 17, enough to reach the end. The comparison after it is
  // exact, so the lean has to stop at -1 and not run past.
  for (int frame = 0; frame < 15; ++frame) held = lean({SDL_SCANCODE_DOWN});
  EXPECT_EQ(held, glm::vec2(0, -1));
  // From fully down the first frame up gives +kStep, not -1 + kStep: the old lean is dropped
  // rather than worked off.
  EXPECT_NEAR(lean({SDL_SCANCODE_UP}).y, kStep, 1e-5f);
  // A key let go and pressed again nudges again.
  Frame({}, {}, ControlMode::Steer, kTick);
  EXPECT_NEAR(lean({SDL_SCANCODE_UP}).y, kStep, 1e-5f);
  // An axis added to a leaning one starts on its own; the pair stays within the rim.
  const glm::vec2 both = lean({SDL_SCANCODE_UP, SDL_SCANCODE_LEFT});
  EXPECT_NEAR(both.x, -kStep, 1e-5f);
  EXPECT_NEAR(both.y, 2 * kStep, 1e-5f);
  // Both axes have reached their ends by now. Unscaled, the corner would have length 1.41, and it
  // has to be brought back to 1.
  for (int frame = 0; frame < 20; ++frame) held = lean({SDL_SCANCODE_UP, SDL_SCANCODE_LEFT});
  EXPECT_NEAR(glm::length(held), 1, 1e-5f);
}

TEST_F(DesktopControlsTest, ThrottleMovesAtItsRateWhileKeysOrTriggersAreHeld) {
  // The change is a rate times the frame's length, so it does not depend on how many frames a
  // second has.
  const float step = DesktopControls::kThrottleRate * kFrame;
  DeviceState rightTrigger, bothTriggers;
  rightTrigger.accelerate = 0.5f;
  // Both triggers fully pulled cancel out, just like Shift and Ctrl together.
  bothTriggers.accelerate = bothTriggers.brake = 1;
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
  // The cases share one set of controls, so this also shows that nothing of the throttle carries
  // over from frame to frame. In the last one the key's 1 and the trigger's 0.5 are held to 1.
  for (const auto& c : cases) EXPECT_NEAR(Frame(c.keys, c.pad).throttleChange, c.change, 1e-6f);
}

TEST_F(DesktopControlsTest, NitroPressesOnceAndReleasesWhenNoSourceHoldsIt) {
  DeviceState holdingA;
  holdingA.padA = true;
  ControlCommands c = Frame({SDL_SCANCODE_SPACE});
  EXPECT_TRUE(c.nitroDown);
  EXPECT_FALSE(c.nitroUp);
  // Space and the pad overlap for one frame. Passing the hold from one to the other gives neither
  // a second press nor an early release.
  c = Frame({SDL_SCANCODE_SPACE}, holdingA);
  EXPECT_FALSE(c.nitroDown || c.nitroUp);
  c = Frame({}, holdingA);  // the pad still holds it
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
  EXPECT_FALSE(Frame({}).cameraTap);
  // The frame without keys before this one ended the first press, so the pad's button counts as a
  // new one.
  EXPECT_TRUE(Frame({}, padY).cameraTap);

  EXPECT_TRUE(Frame({SDL_SCANCODE_P}).pauseTap);
  EXPECT_FALSE(Frame({SDL_SCANCODE_P}).pauseTap);

  EXPECT_EQ(Frame({}, padStart).backKey, true);
  // The key's state is sent when it changes: true once, then nothing while held, then false once
  // on letting go.
  EXPECT_EQ(Frame({}, padStart).backKey, std::nullopt);
  EXPECT_EQ(Frame({}).backKey, false);
  EXPECT_EQ(Frame({}).backKey, std::nullopt);
}

using Direction = engine::FocusNavigator::Direction;

// The flags stand in the order up, down, left, right.
DeviceState Pad(glm::vec2 stick, bool up = false, bool down = false, bool left = false, bool right = false) {
  DeviceState pad;
  pad.stick = stick;
  pad.dpadUp = up;
  pad.dpadDown = down;
  pad.dpadLeft = left;
  pad.dpadRight = right;
  return pad;
}

struct FocusCase {
  const char* name;
  std::vector<SDL_Scancode> keys;
  DeviceState pad;
  // Empty when the input should not move the focus.
  std::optional<Direction> move;
};

class DesktopFocusTest : public DesktopControlsTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(DesktopFocusTest, WhileNavigatingTheSteeringKeysMoveTheFocusAndLeaveTheJoystick) {
  const ControlCommands commands = Navigating(GetParam().keys, GetParam().pad);
  EXPECT_EQ(commands.focusMove, GetParam().move);
  EXPECT_EQ(commands.joystick, std::nullopt);
}

// The axis that leans further decides, so 0.7 right beats 0.3 on the other. A lean of 0.45 would
// already steer but is too little for a step, which takes a firmer push. Opposite keys cancel here
// as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopFocusTest,
    ::testing::Values(FocusCase{"Nothing", {}, {}, std::nullopt},
                      FocusCase{"LeftArrow", {SDL_SCANCODE_LEFT}, {}, Direction::Left},
                      FocusCase{"W", {SDL_SCANCODE_W}, {}, Direction::Up},
                      FocusCase{"DpadDown", {}, Pad({0, 0}, false, true), Direction::Down},
                      FocusCase{"DpadRight", {}, Pad({0, 0}, false, false, false, true), Direction::Right},
                      FocusCase{"StickPushedUp", {}, Pad({0, -1}), Direction::Up},
                      FocusCase{"StickLeansMostlyRight", {}, Pad({0.7f, 0.3f}), Direction::Right},
                      FocusCase{"StickLeaningALittleIsNoStep", {}, Pad({0.45f, 0}), std::nullopt},
                      FocusCase{"UpAndDownCancel", {SDL_SCANCODE_UP, SDL_SCANCODE_S}, {}, std::nullopt},
                      FocusCase{"KeysWinOverTheStick", {SDL_SCANCODE_D}, Pad({-1, 0}), Direction::Right}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopControlsTest, AHeldDirectionStepsOnceThenRepeatsAfterADelay) {
  // A 64th of a second is exact in binary, so the frame times add up without rounding.
  constexpr float kTick = 1.0f / 64;
  std::vector<int> steps;
  // The first repeat comes in frame 26, at 0.406 s. The next are due at 0.52, 0.64, 0.76 and 0.88
  // s, which gives frames 34, 41, 49 and 57. Each is counted from the time the last was due, not
  // from the frame it came in; otherwise 41 would be 42.
  for (int frame = 0; frame <= 60; ++frame)  // not quite a second
    if (Navigating({SDL_SCANCODE_DOWN}, {}, kTick).focusMove == Direction::Down) steps.push_back(frame);
  // At once, then past 0.4 s, then every 0.12 s.
  EXPECT_EQ(steps, (std::vector<int>{0, 26, 34, 41, 49, 57}));

  EXPECT_EQ(Navigating({}, {}, kTick).focusMove, std::nullopt);
  // Letting go for one frame clears the delay, and so does a change of direction: both step at
  // once.
  EXPECT_EQ(Navigating({SDL_SCANCODE_DOWN}, {}, kTick).focusMove, Direction::Down);
  EXPECT_EQ(Navigating({SDL_SCANCODE_RIGHT}, {}, kTick).focusMove, Direction::Right);
}

TEST_F(DesktopControlsTest,
       AnArrowHeldAsTheKeysTurnToTheFocusCentresTheJoystickAndStepsOnlyWhenPressedAgain) {
  EXPECT_EQ(Frame({SDL_SCANCODE_LEFT}).joystick, glm::vec2(-1, 0));
  // The first frame of navigating still owes the joystick its centring, or the craft would go on
  // turning with nobody steering.
  ControlCommands c = Navigating({SDL_SCANCODE_LEFT});
  EXPECT_EQ(c.joystick, glm::vec2(0, 0));
  EXPECT_EQ(c.focusMove, std::nullopt);
  // Four frames make two seconds, far beyond the repeat delay, so the held arrow is really ignored
  // and not merely late.
  for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(Navigating({SDL_SCANCODE_LEFT}).focusMove, std::nullopt);
  Navigating({});
  EXPECT_EQ(Navigating({SDL_SCANCODE_LEFT}).focusMove, Direction::Left);
  // Back to steering with the arrow still down: it steers at once.
  EXPECT_EQ(Frame({SDL_SCANCODE_LEFT}).joystick, glm::vec2(-1, 0));
}

TEST_F(DesktopControlsTest, EnterAndAPressTheFocusedButtonWhileNavigatingAndKeepTheirJobWhileHeld) {
  DeviceState holdingA;
  holdingA.padA = true;
  // Steering: Enter does nothing and A is the nitro, until A lets go, whatever the mode is by then.
  ControlCommands c = Frame({SDL_SCANCODE_RETURN}, holdingA);
  EXPECT_FALSE(c.confirmDown);
  EXPECT_TRUE(c.nitroDown);
  // Both buttons were already down when the mode changed, so neither becomes a confirm, and the
  // nitro is not cut off.
  c = Navigating({SDL_SCANCODE_RETURN}, holdingA);
  EXPECT_FALSE(c.confirmDown || c.nitroUp);
  c = Navigating({});
  EXPECT_TRUE(c.nitroUp);
  EXPECT_FALSE(c.confirmUp);

  // Navigating: A and either Enter press, once for as long as any holds, then lift.
  EXPECT_TRUE(Navigating({}, holdingA).confirmDown);
  // The keypad's Enter joins A, and a second source adds no second press.
  c = Navigating({SDL_SCANCODE_KP_ENTER}, holdingA);
  EXPECT_FALSE(c.confirmDown || c.confirmUp || c.nitroDown);
  c = Frame({SDL_SCANCODE_KP_ENTER});  // steering again, the key still held
  EXPECT_FALSE(c.confirmUp || c.nitroUp);
  // The lift is sent even in steering mode, because the press began while navigating and the
  // focused button would otherwise stay held.
  EXPECT_TRUE(Frame({}).confirmUp);
  EXPECT_TRUE(Navigating({SDL_SCANCODE_RETURN}).confirmDown);
  EXPECT_TRUE(Navigating({}).confirmUp);

  // Space is the nitro in either mode.
  EXPECT_TRUE(Navigating({SDL_SCANCODE_SPACE}).nitroDown);
}

}  // namespace
}  // namespace app
