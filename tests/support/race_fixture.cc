/*
 * Loads the race scene for tests and works its on-screen controls, which are looked up by path.
 * The setters therefore need a loaded scene.
 */
#include "support/race_fixture.h"

#include "assets/scenes.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_joystick.h"

namespace testing_support {

void RaceTest::RegisterScenes() {
  game::RegisterScenes(scene());
}

void RaceTest::LoadRace(const std::function<void()>& prepare) {
  RegisterScenes();
  // Runs before the load, so the scene's components start from the settings it writes.
  if (prepare) prepare();
  ASSERT_TRUE(scene().LoadNow("Game"));
}

void RaceTest::StartRace(const std::function<void()>& prepare) {
  LoadRace(prepare);
  // A failed assertion in LoadRace returns only from there, so this frame still runs.
  Step();
}

void RaceTest::SetThrottle(float value) {
  engine::GameObject* slider = scene().FindPath("controlCanvas/throttleSlider");
  ASSERT_NE(slider, nullptr);
  slider->GetComponent<engine::Slider>()->SetValueAsDrag(value);
}

void RaceTest::SetJoystick(glm::vec2 direction) {
  engine::GameObject* joystick = scene().FindPath("controlCanvas/moveJoystick");
  ASSERT_NE(joystick, nullptr);
  joystick->GetComponent<engine::VirtualJoystick>()->SetDirection(direction);
}

}  // namespace testing_support
