#include "support/race_fixture.h"

#include "assets/scenes.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/virtual_joystick.h"

namespace testing_support {

void RaceTest::RegisterScenes() {
  game::RegisterScenes(scene());
}

void RaceTest::LoadRace(const std::function<void()>& prepare) {
  RegisterScenes();
  if (prepare) prepare();
  ASSERT_TRUE(scene().LoadNow("Game"));
}

void RaceTest::StartRace(const std::function<void()>& prepare) {
  LoadRace(prepare);
  Step();
}

engine::RecordingAudioBackend& RaceTest::sound() {
  return dynamic_cast<engine::RecordingAudioBackend&>(runtime().audio().backend());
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

void RaceTest::Tap(std::string_view path) {
  engine::GameObject* object = scene().FindPath(path);
  ASSERT_NE(object, nullptr) << path;
  const auto center = engine::UiSystem::CenterOf(*object);
  ASSERT_TRUE(center.has_value()) << path;
  runtime().ui().PointerDown(-7, *center);
  runtime().ui().PointerUp(-7, *center);
}

std::vector<std::string> RaceTest::TakeCues() {
  std::vector<std::string> cues;
  for (const auto& event : sound().TakeEvents())
    if (event.kind == engine::RecordingAudioBackend::Event::Kind::OneShot) cues.push_back(event.clip);
  return cues;
}

}  // namespace testing_support
