// The desktop keys on the real race scene, frame by frame as the window plays it: the arrows steer
// until the pause overlay comes over the joystick, then they move the focus and Enter resumes.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "app/session/control_overlay_driver.h"
#include "app/session/desktop_controls.h"
#include "platform/ui/virtual_joystick.h"
#include "run/finish_canvas.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace app {
namespace {

class RaceKeysTest : public testing_support::RaceTest {
 protected:
  // One frame with exactly these keys held, as the window loop runs it.
  ControlMode Frame(std::initializer_list<SDL_Scancode> held = {}) {
    keys.fill(0);
    for (SDL_Scancode key : held) keys[key] = 1;
    DeviceState devices;
    devices.keys = keys;
    const ControlMode mode = driver.UpdateMode(runtime());
    driver.Apply(controls.Update(devices, kFrameTime, mode), runtime());
    Step();
    return mode;
  }
  void HoldFor(float seconds, std::initializer_list<SDL_Scancode> held) {
    for (float time = 0; time < seconds; time += kFrameTime) Frame(held);
  }

  std::string Focused() {
    const engine::Control* control = runtime().ui().focus().focused();
    return control ? control->gameObject().name() : "none";
  }

  glm::vec2 Joystick() {
    return scene()
        .FindPath("controlCanvas/moveJoystick")
        ->GetComponent<engine::VirtualJoystick>()
        ->direction();
  }

  std::array<uint8_t, SDL_NUM_SCANCODES> keys{};
  DesktopControls controls;
  ControlOverlayDriver driver;
};

TEST_F(RaceKeysTest, ArrowsSteerUntilThePauseOverlayThenMoveItsFocusAndEnterResumes) {
  StartRace();
  // A tap nudges, a held key leans the joystick all the way.
  EXPECT_EQ(Frame({SDL_SCANCODE_LEFT}), ControlMode::Steer);
  EXPECT_NEAR(Joystick().x, -kFrameTime / DesktopControls::kKeyLeanTime, 1e-5f);
  HoldFor(DesktopControls::kKeyLeanTime, {SDL_SCANCODE_LEFT});
  EXPECT_EQ(Joystick(), glm::vec2(-1, 0));
  EXPECT_EQ(Focused(), "none");

  runtime().input().SetKey(engine::Key::Escape, true);
  Frame({SDL_SCANCODE_LEFT});
  runtime().input().SetKey(engine::Key::Escape, false);
  ASSERT_TRUE(run().isPaused);

  // The overlay takes the keys: the held arrow lets the joystick go and moves nothing.
  EXPECT_EQ(Frame({SDL_SCANCODE_LEFT}), ControlMode::Navigate);
  EXPECT_EQ(Joystick(), glm::vec2(0, 0));
  EXPECT_EQ(Focused(), "Resume");
  Frame();
  Frame({SDL_SCANCODE_DOWN});
  EXPECT_EQ(Focused(), "Restart");
  Frame();
  Frame({SDL_SCANCODE_UP});
  EXPECT_EQ(Focused(), "Resume");

  Frame({SDL_SCANCODE_RETURN});
  EXPECT_TRUE(run().isPaused);  // a button clicks as the finger lifts
  Frame();
  EXPECT_FALSE(run().isPaused);

  EXPECT_EQ(Frame({SDL_SCANCODE_RIGHT}), ControlMode::Steer);
  HoldFor(DesktopControls::kKeyLeanTime, {SDL_SCANCODE_RIGHT});
  EXPECT_EQ(Joystick(), glm::vec2(1, 0));
  EXPECT_EQ(Focused(), "none");
}

// When a run ends the keys navigate, but the HUD's own buttons take no focus (keys work them
// directly): Enter then rings nothing and pauses nothing, and the results open on the way on to the
// garage.
TEST_F(RaceKeysTest, AtTheEndOfARunEnterRingsNothingOnTheHudAndTheResultsOpenOnTheNextStep) {
  StartRace([] { game::Write(game::kMod.key, 0); });
  run().kalanTime = 0.2f;
  for (int frame = 0; frame < 120 && !craft().isFinal; ++frame) Frame();
  ASSERT_TRUE(craft().isFinal);
  Frame();
  EXPECT_EQ(Frame(), ControlMode::Navigate);
  Frame({SDL_SCANCODE_RETURN});
  Frame();
  EXPECT_EQ(Focused(), "none");
  EXPECT_FALSE(run().isPaused);
  for (int frame = 0; frame < 20 * 60 && !game::FinishCanvas::Instance; ++frame) Frame();
  ASSERT_NE(game::FinishCanvas::Instance, nullptr);
  Frame();
  EXPECT_EQ(Focused(), "Forward");
}

}  // namespace
}  // namespace app
